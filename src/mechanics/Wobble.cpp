/*
 * Springs an object from four degrees off back to its rest angle with a fitting sound. Wobble does
 * not consult MayWobble, so the caller has to.
 */
#include "mechanics/Wobble.h"

#include "engine/Engine.h"
#include "shell/SoundControl.h"

void Wobble(eng::DisplayObject& o, float restRotation, const std::vector<std::string_view>& cues) {
    o.engine().tween(o, eng::Prop::Rotation, restRotation + 4.0f, restRotation, 0.7f, eng::ease::elasticOut);
    SoundControl::PlayRandomSound(cues);
}

bool MayWobble(const eng::DisplayObject& o) {
    const eng::DisplayObject* p = o.parent();
    const eng::Clip* pc = p ? const_cast<eng::DisplayObject*>(p)->asClip() : nullptr;
    // No timeline contends for an object that code already drives or no art layer placed.
    if (o.scripted() || !pc || !pc->symbol() || o.layerIndex < 0) return true;
    const auto& layers = pc->symbol()->layers;
    const auto i = static_cast<std::size_t>(o.layerIndex);
    return i >= layers.size() || !layers[i].animated();
}

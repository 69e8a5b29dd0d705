#include "level/BigThings.h"

#include <array>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "level/Level.h"
#include "mechanics/Wobble.h"

namespace {

constexpr float kBig = 60;              // both sides at least this, in stage units
constexpr float kBackdropShare = 0.3f;  // a drawing over this share of the stage is a backdrop

const std::vector<std::string_view>& knockOf(int level) {
    static const std::vector<std::string_view> wood = {"Wood_Hit_1", "Wood_Hit_2", "Wood_Hit_3"},
                                                creak = {"Wood_Creak_1", "Wood_Creak_2", "Wood_Creak_3"},
                                                metal = {"Metal_Hit_1", "Metal_Hit_2", "Metal_Hit_3"},
                                                hollow = {"Metal_Impact_1", "Metal_Impact_2", "Metal_Impact_3"},
                                                cling = {"Metal_Cling_1", "Metal_Cling_2", "Metal_Cling_3"},
                                                snow = {"Snow_1", "Snow_2", "Snow_3"},
                                                rock = {"Rock_Hit_1", "Rock_Hit_2", "Rock_Hit_3"},
                                                air = {"Woosh_1", "Woosh_2", "Woosh_3"};
    // In level order, 1 to 16.
    static const std::array<const std::vector<std::string_view>*, 16> byLevel = {
        &wood, &metal, &creak, &wood, &wood, &cling, &snow, &rock, &air, &metal, &creak, &wood, &wood, &wood, &hollow, &rock};
    return *byLevel[static_cast<std::size_t>(level >= 1 && level <= 16 ? level - 1 : 0)];
}

void visit(eng::DisplayObject& o, const std::vector<std::string_view>& knock, float stageArea) {
    for (const auto& c : o.children()) {
        eng::DisplayObject& k = *c;
        if (k.kind() != eng::NodeKind::Clip || !k.visible() || k.touchThrough) continue;
        // Something with an answer of its own keeps it, and its parts theirs.
        if (k.hasListeners(eng::EventType::TouchBegin) || k.hasListeners(eng::EventType::PointerDown)) continue;
        const eng::Rect b = k.stageBounds();
        const bool big = b.w >= kBig && b.h >= kBig && b.w * b.h < kBackdropShare * stageArea;
        if (big && MayWobble(k)) {
            eng::DisplayObject* self = &k;
            k.on(eng::EventType::TouchBegin, [self, rest = k.rotation(), &knock](const eng::InputEvent& ev) {
                // A touch on a part with its own answer (a flag on the ship) is that part's.
                if (eng::Engine::answering(ev.target) == self) Wobble(*self, rest, knock);
            });
            continue;
        }
        visit(k, knock, stageArea);
    }
}

}  // namespace

void GiveBigThingsAnAnswer(Level& level, int number) {
    visit(level, knockOf(number), level.engine().stageWidth() * level.engine().stageHeight());
}

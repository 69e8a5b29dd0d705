/*
 * Turns a finger going down on a visible button into a springy scale, then calls the virtual
 * Pressed, where subclasses put their action.
 */
#include "menus/BT.h"

#include <cmath>

#include "engine/Engine.h"

bool ShownOnStage(const eng::DisplayObject& o) {
    if (!o.onStage()) return false;
    constexpr float kNothing = 1e-4f;
    for (const eng::DisplayObject* n = &o; n; n = n->parent())
        if (!n->visible() || n->alpha() <= 0 || std::abs(n->scaleX()) < kNothing || std::abs(n->scaleY()) < kNothing)
            return false;
    return true;
}

BT::BT(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("BT");
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) {
        if (!ShownOnStage(*this)) return;
        engine().tween(*this, eng::Prop::ScaleX, 0.9f, 1.0f, 0.6f, eng::ease::elasticOut);
        engine().tween(*this, eng::Prop::ScaleY, 0.9f, 1.0f, 0.6f, eng::ease::elasticOut);
        // Comes last because an override may dispose this button, as the language buttons do by
        // rebuilding their screen.
        Pressed();
    });
}

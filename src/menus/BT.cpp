#include "menus/BT.h"

#include "engine/Engine.h"

BT::BT(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("BT");
    on(eng::EventType::PointerDown, [this](const eng::InputEvent&) {
        engine().tween(*this, eng::Prop::ScaleX, 0.9f, 1.0f, 0.6f, eng::ease::elasticOut);
        engine().tween(*this, eng::Prop::ScaleY, 0.9f, 1.0f, 0.6f, eng::ease::elasticOut);
        Pressed();
    });
}

/*
 * Carries an object with one touch at a time: Begin ties the drag to a touch id, End lets go only
 * for that id, and the derived kind adds its own behaviour through PickedUp and Dropped.
 */
#include "mechanics/Carried.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

Carried::Carried(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent& ev) { Begin(ev); });
}

void Carried::onAddedToStage() {
    // Kept as magnitudes, so that pulse starts from the art's size even when an earlier pulse is
    // still running.
    baseX_ = std::fabs(scaleX()), baseY_ = std::fabs(scaleY());
    // The touch may end over something drawn above the object, or off it: the stage hears every end.
    engine().onStageEvent(shared_from_this(), eng::EventType::TouchEnd, [this](const eng::InputEvent& ev) { End(ev); });
}

void Carried::Begin(const eng::InputEvent& ev) {
    if (IsDragging) return;  // touch begin is suspended while it is carried
    if (!CanBeCarried()) {
        if (eng::Engine::answering(ev.target) == this) Refused();
        return;
    }
    IsDragging = true;
    dragTouch_ = ev.touchId;
    if (eng::DisplayObject* p = parent()) p->bringToFront(this);
    engine().startDrag(shared_from_this(), ev.touchId);
    PickedUp();
}

void Carried::End(const eng::InputEvent& ev) {
    // Another finger lifting must not drop the object.
    if (!IsDragging || ev.touchId != dragTouch_) return;
    IsDragging = false;
    dragTouch_ = -1;
    engine().stopDrag(this);
    // Comes before Dropped, so the kind's own code sees the final position.
    KeepOnStage(*this);
    Dropped();
}

void Carried::pulse(float from, float to) {
    // With a base of 0.5 on a mirrored object, pulse(1, 1.2) runs from -0.5 to -0.6.
    const float sx = scaleX() < 0 ? -baseX_ : baseX_;
    const float sy = scaleY() < 0 ? -baseY_ : baseY_;
    engine().tween(*this, eng::Prop::ScaleX, sx * from, sx * to, 0.7f, eng::ease::elasticOut);
    engine().tween(*this, eng::Prop::ScaleY, sy * from, sy * to, 0.7f, eng::ease::elasticOut);
}

void KeepOnStage(eng::DisplayObject& o) {
    eng::DisplayObject* parent = o.parent();
    if (!parent) return;
    // The limits are in stage coordinates, while the position is in the parent's, hence the way
    // there and back.
    const eng::Point p = parent->localToGlobal({o.x(), o.y()});
    const eng::Engine& e = o.engine();
    const eng::Point in{std::clamp(p.x, 0.0f, e.stageWidth()), std::clamp(p.y, 0.0f, e.stageHeight())};
    if (in.x == p.x && in.y == p.y) return;
    const eng::Point l = parent->globalToLocal(in);
    o.setPosition(l.x, l.y);
}

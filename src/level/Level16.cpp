/*
 * Scrolls a tall scene of three planes. The stage events only record the press and set flags or
 * SpeedY; MoveStage, run each tick, turns these into positions, so drags, tap glides and the
 * opening drift share one path. The first plane's y, held between -5000 and 0, decides the limits
 * and the water line.
 */
#include "level/Level16.h"

#include <cmath>

#include "engine/Engine.h"
#include "shell/SoundControl.h"

Level16::Level16(eng::Engine& e, const eng::Symbol* s) : Level(e, s, 16) {}

void Level16::SetUpLevel() {
    IsDragging = false;
    SpeedY = 0;
    Frottement = 0.8f;
    StartDragY = StopDragY = 0;
    RatioPlan2 = 1.5f;
    RatioPlan3 = 2.0f;
    isUnderWater = false;
    plan1_ = childByName("Plan1");
    plan2_ = childByName("Plan2");
    plan3_ = childByName("Plan3");
    for (eng::DisplayObject* p : {plan1_, plan2_, plan3_})
        if (p) p->setPosition(0, 0);
    auto self = shared_from_this();
    engine().scheduler().everyTick(self, [this] { MoveStage(); });
    touched_ = false;
    ticks_ = 0;
    engine().onStageEvent(self, eng::EventType::PointerDown, [this](const eng::InputEvent& ev) { pressed(ev); });
    engine().onStageEvent(self, eng::EventType::PointerUp, [this](const eng::InputEvent& ev) { released(ev); });
}

void Level16::pressed(const eng::InputEvent& ev) {
    touched_ = true;
    pressY_ = ev.stageY;
    pressTick_ = engine().tickCount();
    pressOnWater_ = !eng::Engine::answering(ev.target);
    DragStage();
}

void Level16::released(const eng::InputEvent& ev) {
    // The drag ends first, since MoveStage replaces SpeedY with the pointer's movement while
    // IsDragging is set, and the glide would be lost.
    DropStage();
    // A short press that stayed put on open water is a tap: the view glides a step towards it.
    constexpr long kTapTicks = 10;
    constexpr float kStill = 12;
    if (!pressOnWater_ || engine().tickCount() - pressTick_ > kTapTicks || std::fabs(ev.stageY - pressY_) > kStill) return;
    // A tap in the lower half moves the planes up: -50 is slowed to -40, then -32, about -200 in
    // all.
    SpeedY = ev.stageY > engine().stageHeight() / 2 ? -kTapGlide : kTapGlide;
}

void Level16::DragStage() {
    engine().log("Start Drag");
    IsDragging = true;
    StartDragY = StopDragY = engine().pointerY();
}

void Level16::DropStage() {
    engine().log("Stop Drag");
    IsDragging = false;
}

void Level16::setPlanes(float y1, float y2, float y3) {
    if (plan1_) plan1_->setY(y1);
    if (plan2_) plan2_->setY(y2);
    if (plan3_) plan3_->setY(y3);
}

void Level16::MoveStage() {
    if (!plan1_) return;
    ++ticks_;
    // 24 slowed by 0.8 each tick travels about 96, so the drift stays short of the water line at
    // -300.
    if (!touched_ && ticks_ == kDriftDownTick) SpeedY = -kDriftSpeed;
    if (!touched_ && ticks_ == kDriftBackTick) SpeedY = kDriftSpeed;
    if (IsDragging) {
        StopDragY = StartDragY;
        StartDragY = engine().pointerY();
        SpeedY = StartDragY - StopDragY;
    } else {
        SpeedY *= Frottement;
    }
    setPlanes(plan1_->y() + SpeedY, (plan2_ ? plan2_->y() : 0) + SpeedY / RatioPlan2,
              (plan3_ ? plan3_->y() : 0) + SpeedY / RatioPlan3);
    if (plan1_->y() > 0) setPlanes(0, 0, 0);
    // The divisors repeat RatioPlan2 and RatioPlan3 and must change with them: the planes stop at
    // -5000, about -3333 and -2500.
    if (plan1_->y() < -5000) setPlanes(-5000, -5000 / 1.5f, -5000 / 2.0f);
    // isUnderWater limits the switch to once per crossing; at exactly -300 neither branch runs.
    if (plan1_->y() < -300 && !isUnderWater) {
        isUnderWater = true;
        SoundControl::StopAllSound();
        SoundControl::PlayAmbiance(17);
    } else if (plan1_->y() > -300 && isUnderWater) {
        isUnderWater = false;
        SoundControl::StopAllSound();
        SoundControl::PlayAmbiance(16);
    }
}

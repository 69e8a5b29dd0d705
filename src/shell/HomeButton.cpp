#include "shell/HomeButton.h"

#include <algorithm>

#include "engine/Engine.h"
#include "shell/Game.h"
#include "shell/SoundControl.h"

GUI_Bt_Home::GUI_Bt_Home(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent& ev) {
        if (holding_) return;
        holding_ = true;
        touch_ = ev.touchId;
        held_ = 0;
    });
}

void GUI_Bt_Home::onAddedToStage() {
    eng::Engine& e = engine();
    e.onStageEvent(shared_from_this(), eng::EventType::TouchEnd, [this](const eng::InputEvent& ev) {
        if (holding_ && ev.touchId == touch_) LetGo();  // too early
    });
    // A finger that slides off the house lets go as well, as it would off any button.
    e.onStageEvent(shared_from_this(), eng::EventType::TouchOver, [this](const eng::InputEvent& ev) {
        if (holding_ && ev.touchId == touch_ && !contains(ev.target)) LetGo();
    });
    e.scheduler().everyTick(shared_from_this(), [this] {
        if (!holding_) return;
        ++held_;
        showProgress();
        if (held_ >= kHoldTicks) Held();
    });
}

void GUI_Bt_Home::LetGo() {
    holding_ = false;
    held_ = 0;
    showProgress();
}

void GUI_Bt_Home::showProgress() {
    eng::DisplayObject* ring = childByName("Ring");
    eng::Clip* r = ring ? ring->asClip() : nullptr;
    if (!r) return;
    // Frame 1 is the empty ring; the others fill it step by step.
    const int steps = r->totalFrames() - 1;
    // Multiplying first keeps the integer division from giving zero: with 10 steps, 15 of 30 ticks
    // give 5, so frame 6.
    r->gotoAndStop(1 + std::min(steps, held_ * steps / kHoldTicks));
}

void GUI_Bt_Home::Held() {
    // Cleared first, so the next tick does not fire again.
    holding_ = false;
    SoundControl::PlaySound("Menu_Button_Click");
    if (Game* g = Game::Of(*this)) g->LoadTransitionToMenuSelection();
}

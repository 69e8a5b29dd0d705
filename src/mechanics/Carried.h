// Carried: what every mover that a child can pick up shares. The touch point that begins on it (the
// mouse or any finger) picks it up: it comes to the front of its parent and follows that point with
// its offset. When that touch ends, wherever the finger lifts, it is put down, brought back onto the
// stage if it was let go beyond it. The kinds say what picking up and putting down do.
#pragma once

#include "engine/Clip.h"

class Carried : public eng::Clip {
public:
    Carried(eng::Engine& e, const eng::Symbol* s);
    bool IsDragging = false;

protected:
    void onAddedToStage() override;
    virtual void PickedUp() = 0;
    virtual void Dropped() = 0;
    // Whether a touch begin may pick it up now.
    virtual bool CanBeCarried() { return true; }
    // A touch on it (not on a part of it with an answer of its own) that may not pick it up.
    virtual void Refused() {}
    // Tweens both scales from `from` to `to` times the scale the art gave it, keeping any mirroring.
    void pulse(float from, float to);
    int dragTouch_ = -1;

private:
    void Begin(const eng::InputEvent& ev);
    void End(const eng::InputEvent& ev);
    float baseX_ = 1, baseY_ = 1;
};

// Keeps an object's origin on the stage: one let go beyond an edge comes back inside.
void KeepOnStage(eng::DisplayObject& o);

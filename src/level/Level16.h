// The bonus level: a tall sea scene that the player scrolls by dragging anywhere on the screen, or by
// tapping open water above or below the middle, which glides the view a step that way. Three planes
// move together at different rates; the ambiance switches when the view crosses the water line. At
// the start the view drifts down a little and back, to show that there is more below.
#pragma once

#include "level/Level.h"

class Level16 : public Level {
public:
    Level16(eng::Engine& e, const eng::Symbol* s);

    bool IsDragging = false;
    float SpeedY = 0;
    float Frottement = 0.8f;
    float StartDragY = 0;
    float StopDragY = 0;
    float RatioPlan2 = 1.5f;
    float RatioPlan3 = 2.0f;
    bool isUnderWater = false;

    void MoveStage();
    void DragStage();
    void DropStage();

    // A tap's glide: the speed it gives (the view then slows as after a drag, and goes four times this).
    static constexpr float kTapGlide = 50;
    // The drift at the start: from this tick down at this speed, then back from the next.
    static constexpr int kDriftDownTick = 20, kDriftBackTick = 60;
    static constexpr float kDriftSpeed = 24;

protected:
    void SetUpLevel() override;

private:
    void setPlanes(float y1, float y2, float y3);
    void pressed(const eng::InputEvent& ev);
    void released(const eng::InputEvent& ev);
    // The press of the pointer: where and when, and whether it landed on something that answers.
    float pressY_ = 0;
    long pressTick_ = 0;
    bool pressOnWater_ = false;
    bool touched_ = false;  // the player has touched the screen: no more drift
    int ticks_ = 0;
    eng::DisplayObject *plan1_ = nullptr, *plan2_ = nullptr, *plan3_ = nullptr;
};

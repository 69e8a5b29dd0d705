// The bonus level: a tall sea scene that the player scrolls by dragging anywhere on the screen. Three
// planes move together at different rates; the ambiance switches when the view crosses the water line.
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

protected:
    void SetUpLevel() override;

private:
    void setPlanes(float y1, float y2, float y3);
    eng::DisplayObject *plan1_ = nullptr, *plan2_ = nullptr, *plan3_ = nullptr;
};

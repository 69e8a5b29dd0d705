// The levels where Zibou is not drawn: in space he drifts across the scene and wraps at its edges;
// in the snow and in the sheep meadow he peeks out of one of five spots after a delay, again and
// again until he is touched.
#pragma once

#include "engine/Scheduler.h"
#include "level/Level.h"

class Level6 : public Level {
public:
    Level6(eng::Engine& e, const eng::Symbol* s) : Level(e, s, 6) {}
    int MoveX = 0, MoveY = 0;
    void Zibou_Move();
    void Delete_Zibou_Move() override { moving_ = false; }
    // On every tick of the comet: a piece of its trail just behind it.
    void Comete_FX();

protected:
    void SetUpLevel() override;

private:
    eng::DisplayObject* zibou_ = nullptr;
    bool moving_ = false;
};

// Levels 7 and 12: the peek cycle over the spots `<prefix>01` to `<prefix>05`.
class PeekLevel : public Level {
public:
    PeekLevel(eng::Engine& e, const eng::Symbol* s, int number, const char* spotPrefix);
    int RandomNumber = 1;
    int MyTime = 2000;
    eng::TimerId TheTimer = 0;
    void PickRandomZibou() override;
    void Launch_Zibou();
    void ZibouFound() override;

protected:
    void SetUpLevel() override;

private:
    eng::DisplayObject* Spot(int n) const;  // 1 to 5
    std::string prefix_;
    bool found_ = false;  // the cycle has ended for this visit
};

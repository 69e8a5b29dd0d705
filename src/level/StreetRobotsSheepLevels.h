// The set-ups of the haunted manor (11), the sheep meadow (12), the street (14) and the robot factory
// (15): objects started at random points of their animations, one wolf out at a time, a meadow that
// re-stacks its children by height, and factory shells that cannot be carried away.
#pragma once

#include "level/Level.h"
#include "level/ZibouLevels.h"
#include "mechanics/StreetRobotsSheep.h"

class Level11 : public Level {
public:
    Level11(eng::Engine& e, const eng::Symbol* s) : Level(e, s, 11) {}

protected:
    void SetUpLevel() override;
};

// The meadow keeps Zibou's peek cycle and adds its wolves and its depth sort.
class Level12 : public PeekLevel, public WolfDen {
public:
    Level12(eng::Engine& e, const eng::Symbol* s) : PeekLevel(e, s, 12, "Sheep_Zibou_") {}
    int RandomNumberLoup = 1;
    void PickRandomLoup() override;
    void SortItems() { ::SortItems(*this); }

protected:
    void SetUpLevel() override;
};

class Level14 : public Level {
public:
    Level14(eng::Engine& e, const eng::Symbol* s) : Level(e, s, 14) {}

protected:
    void SetUpLevel() override;
};

class Level15 : public Level {
public:
    Level15(eng::Engine& e, const eng::Symbol* s) : Level(e, s, 15) {}

protected:
    void SetUpLevel() override;
};

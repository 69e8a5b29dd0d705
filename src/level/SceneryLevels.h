// The set-ups of the levels whose life is their scenery: the pirate beach (3), the bedroom (4), the
// autumn wood (5), the snow (7) and the carnival (13). Crabs, the clock, the leaves, the hedgehogs and
// the sledges start at their own points of their animations, so no two visits look alike; the fallen
// coconut lies at rest, the rabbit sits in one tree only, and Zibou's balloons hold out longer.
#pragma once

#include <vector>

#include "level/Level.h"
#include "level/ZibouLevels.h"

class Level3 : public Level {
public:
    Level3(eng::Engine& e, const eng::Symbol* s) : Level(e, s, 3) {}

protected:
    void SetUpLevel() override;
    // The coconut already on the sand is set at rest as soon as it exists, before its fall could sound.
    void onChildBuilt(eng::Clip& child) override;
};

class Level4 : public Level {
public:
    Level4(eng::Engine& e, const eng::Symbol* s) : Level(e, s, 4) {}

protected:
    void SetUpLevel() override;
};

class Level5 : public Level {
public:
    Level5(eng::Engine& e, const eng::Symbol* s) : Level(e, s, 5) {}
    // The six wind-blown leaves.
    std::vector<eng::DisplayObject*> SetFeuilleVent;

protected:
    void SetUpLevel() override;
};

// The snow keeps Zibou's peek cycle and sends its sledges off first.
class Level7 : public PeekLevel {
public:
    Level7(eng::Engine& e, const eng::Symbol* s) : PeekLevel(e, s, 7, "Neige_Zibou_") {}

protected:
    void SetUpLevel() override;
};

class Level13 : public Level {
public:
    Level13(eng::Engine& e, const eng::Symbol* s) : Level(e, s, 13) {}

protected:
    void SetUpLevel() override;
};

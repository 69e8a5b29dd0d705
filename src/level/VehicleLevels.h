// The set-ups of the levels whose life is their vehicles: the train (2), the mine (8) and the road (10).
#pragma once

#include <memory>
#include <vector>

#include "level/Level.h"

class Meca_Car_Object;
class Car_Feu_Tricolore;

class Level2 : public Level {
public:
    Level2(eng::Engine& e, const eng::Symbol* s) : Level(e, s, 2) {}
    // On every tick of the locomotive: now and then a puff of smoke behind its chimney.
    void Smoke_FX();

protected:
    void SetUpLevel() override;
};

class Level8 : public Level {
public:
    Level8(eng::Engine& e, const eng::Symbol* s) : Level(e, s, 8) {}

protected:
    void SetUpLevel() override;
};

class Level10 : public Level {
public:
    Level10(eng::Engine& e, const eng::Symbol* s) : Level(e, s, 10) {}
    using Cars = std::vector<std::weak_ptr<eng::DisplayObject>>;
    Cars Cars_Bottom, Cars_Top;
    Cars Cars_Bottom_Slow, Cars_Top_Slow, Cars_Bottom_Fast, Cars_Top_Fast;
    // On every tick: each lane's cars may drive exactly while their light is not red.
    void Circulation();

protected:
    void SetUpLevel() override;
};

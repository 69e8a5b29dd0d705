// The hidden heart, clover and key of a level. Touching the visible one collects it: its found
// stretch plays, the root celebrates and marks the icon, and the record keeps it.
#pragma once

#include "engine/Clip.h"

class Bonus : public eng::Clip {
public:
    Bonus(eng::Engine& e, const eng::Symbol* s);
    int BonusType = 0;
    void SetTypeBonus(int type) { BonusType = type; }

private:
    void Touched();
    eng::ListenerId touch_ = 0;
};

// `type` 1 heart, 2 clover, 3 key; `foundEnd` the frame the found stretch stops on.
class BonusItem : public Bonus {
public:
    BonusItem(eng::Engine& e, const eng::Symbol* s, int type, int foundEnd);
};

// A glint that flashes now and then at a random place around its holder. It takes no input.
class Main_Diams_FX_Shiny : public eng::Clip {
public:
    Main_Diams_FX_Shiny(eng::Engine& e, const eng::Symbol* s);
};

#include "mechanics/TouchBehaviours.h"

// A heart, clover or key ornament: its first touch makes it wobble and ring, and holds still the clip
// that carries it. It collects nothing.
class MainBonusOrnament : public Meca_Touch_Remove {
public:
    MainBonusOrnament(eng::Engine& e, const eng::Symbol* s);
};

// The level selection screen: fifteen level buttons showing the record, four counters, the bonus
// level's button once every level is solved, and a zoom that wakes a random button every 3 s.
#pragma once

#include "engine/Scheduler.h"
#include "menus/BT.h"
#include "shell/Refreshable.h"

class MenuSelection : public eng::Clip {
public:
    MenuSelection(eng::Engine& e, const eng::Symbol* s);
    int nbZibou = 0, nbCoeur = 0, nbTrefle = 0, nbClef = 0;
    eng::TimerId TheTimer = 0;
    void Bt_Zoom();

private:
    void Count();
};

// A level button; its level number comes from its instance name ("Bt_Level7" is level 7).
class Bt_Level : public eng::Clip, public Refreshable {
public:
    Bt_Level(eng::Engine& e, const eng::Symbol* s);
    int LevelIndex = 0;
    void Refresh() override;

protected:
    // The number is read from the instance name ("Bt_Level7" is level 7) before any refresh can ask.
    void onAddedToStage() override;

private:
    void Pressed();
};

class Bt_LevelBonus : public eng::Clip, public Refreshable {
public:
    Bt_LevelBonus(eng::Engine& e, const eng::Symbol* s);
    void Refresh() override;
};

class Bt_Locked : public BT {
public:
    Bt_Locked(eng::Engine& e, const eng::Symbol* s) : BT(e, s) {}

protected:
    void Pressed() override;
};

// The highlight that passes over the title about once in fifty passes.
class Menu_Selection_Titre_HL : public eng::Clip {
public:
    Menu_Selection_Titre_HL(eng::Engine& e, const eng::Symbol* s);
};

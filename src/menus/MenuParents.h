// The parents' page, a second page of the options screen (and so behind the parental gate too): an
// on/off switch for the hint, one for the sound that comes from where things are, the play-time
// choice (no end, 10, 20 or 30 minutes) and the child lock, which only the desktop offers. Every
// control saves at once; the page keeps no state of its own.
#pragma once

#include <string>
#include <string_view>

#include "menus/BT.h"

namespace eng {
class Registry;
}

class MenuParents : public eng::Clip {
public:
    MenuParents(eng::Engine& e, const eng::Symbol* s);
};

// Opens the parents' page from the options screen.
class Bt_Options_Parents : public BT {
public:
    using BT::BT;

protected:
    void Pressed() override;
};

// Back to the options screen.
class Bt_Parents_Back : public BT {
public:
    using BT::BT;

protected:
    void Pressed() override;
};

// An on/off switch; which setting it holds comes from the row it stands in (Row_Hint, Row_Pan,
// Row_Lock). Frame OFF or ON shows the saved value.
class Bt_Parents_Switch : public BT {
public:
    Bt_Parents_Switch(eng::Engine& e, const eng::Symbol* s);
    std::string Setting;  // the row's instance name
    bool On() const;
    void Refresh();

protected:
    void Pressed() override;
};

// The play-time choice: buttons Bt_PlayTime_0, _10, _20 and _30, and a ring that stands behind the
// saved one (frames 1 to 4).
class Bt_Parents_PlayTime : public eng::Clip {
public:
    Bt_Parents_PlayTime(eng::Engine& e, const eng::Symbol* s);
    void Choose(int minutes);
    void Show(int minutes);
};

class Bt_PlayTime : public BT {
public:
    Bt_PlayTime(eng::Engine& e, const eng::Symbol* s, int minutes) : BT(e, s), Minutes(minutes) {}
    const int Minutes;

protected:
    void Pressed() override;
};

// Laid over the level selection when the play time is up: Zibou yawns and falls asleep, and the
// dimmed screen takes every touch, until a grown-up's button and the parental gate wake him.
class Menu_Sleep : public eng::Clip {
public:
    Menu_Sleep(eng::Engine& e, const eng::Symbol* s);
};

class Bt_Sleep_GrownUp : public BT {
public:
    using BT::BT;

protected:
    void Pressed() override;
};

void RegisterParentsClasses(eng::Registry& r);

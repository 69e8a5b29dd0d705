// The main menu, its navigation buttons and the greeting Zibou.
#pragma once

#include "mechanics/TouchBehaviours.h"
#include "menus/BT.h"

class MenuMain : public eng::Clip {
public:
    MenuMain(eng::Engine& e, const eng::Symbol* s);
    int nbCoeur = 0, nbTrefle = 0, nbClef = 0;
};

class Bt_Jouer : public BT {
public:
    using BT::BT;

protected:
    void Pressed() override;
};

// Opens the parental gate; only its right answer goes on to the options screen.
class Bt_Options : public BT {
public:
    using BT::BT;

protected:
    void Pressed() override;
};

class Bt_BackToMenuMain : public BT {
public:
    using BT::BT;

protected:
    void Pressed() override;
};

// Two steps: the first press leads it to "Ready", the press that finds it there leaves for level selection.
class Bt_MenuSelection : public eng::Clip {
public:
    Bt_MenuSelection(eng::Engine& e, const eng::Symbol* s);
};

// Toggles between its labels "OFF" and "ON".
class Bt_Logo_Letter : public eng::Clip {
public:
    Bt_Logo_Letter(eng::Engine& e, const eng::Symbol* s);
};

// The greeting character (seven costumes): an idle loop up to frame 160, a greeting from frame 161.
class Zibou_Intro : public Meca_Touch {
public:
    Zibou_Intro(eng::Engine& e, const eng::Symbol* s);
};

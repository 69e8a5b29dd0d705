// The options screen, behind the parental gate: fourteen language buttons, the quality selector, the
// erase-data button and the way to the newsletter pop-up.
// The screen keeps no state of its own: the language and the quality live in the record. Choosing a
// language rebuilds the screen so that it opens on the new language's frame; choosing a quality saves
// it, draws at it at once and moves the selector there. A save that failed is told on this screen.
#pragma once

#include <string>
#include <string_view>

#include "platform/SafeFile.h"
#include "menus/BT.h"

namespace eng {
class Registry;
}

class MenuOptions : public eng::Clip {
public:
    MenuOptions(eng::Engine& e, const eng::Symbol* s);
    static constexpr const char* kSaveProblemName = "SaveProblem";
    // The string that says why progress is not being saved; none when the last save succeeded.
    static const char* SaveProblemTextId(eng::WriteProblem p);

private:
    // A save that failed is told here, behind the gate, where a grown-up can act on it; the child's
    // screens stay as they are. The line stays until a save succeeds and the screen is opened again.
    void ShowSaveProblem();
};

// A language button; its code comes from its instance name ("Bt_Lang_zh_CN" is "zh-CN").
class Bt_Options_Lang : public BT {
public:
    Bt_Options_Lang(eng::Engine& e, const eng::Symbol* s);
    std::string Lang;
    // Marks the button's frame child Cadre when its language is the saved one.
    void Refresh();
    static std::string CodeOfInstanceName(std::string_view instanceName);

protected:
    void Pressed() override;
};

class Bt_Options_Quality : public eng::Clip {
public:
    Bt_Options_Quality(eng::Engine& e, const eng::Symbol* s);
    // Shows frame n and holds the selector there.
    void Button_Move(int n);
    // Low for 1, medium for 2, best for anything else: saved in the record, drawn at once, shown.
    void ChangeQuality(int n);

protected:
    void runFrameActions(int frame) override;

private:
    bool held_ = false;
};

// The three quality buttons answer with the option sound and set the quality through their selector.
class Bt_Low : public eng::Clip {
public:
    Bt_Low(eng::Engine& e, const eng::Symbol* s);
    void Quality_Low();
};

class Bt_Medium : public eng::Clip {
public:
    Bt_Medium(eng::Engine& e, const eng::Symbol* s);
    void Quality_Medium();
};

class Bt_High : public eng::Clip {
public:
    Bt_High(eng::Engine& e, const eng::Symbol* s);
    void Quality_High();
};

class Bt_Options_EraseDatas : public BT {
public:
    using BT::BT;

protected:
    void Pressed() override;
};

// Opens the newsletter pop-up over the options screen, where only a grown-up gets.
class Bt_Options_Newsletter : public BT {
public:
    using BT::BT;

protected:
    void Pressed() override;
};

void RegisterOptionsClasses(eng::Registry& r);

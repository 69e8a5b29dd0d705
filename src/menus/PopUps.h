// The pop-up windows (quit, erase saved data, newsletter), the buttons their art carries and the
// banner clip. A pop-up lives in the root's pop-up layer, which the root's LoadPopUp fills and its
// ClearPopUpContainer empties; closing a pop-up is emptying that layer. Each pop-up opens on the frame
// of the saved language, and a press on its `zone` (the area around the window) closes it.
#pragma once

#include <string>
#include <string_view>

#include "engine/Events.h"
#include "menus/BT.h"

class PopUp : public eng::Clip {
public:
    PopUp(eng::Engine& e, const eng::Symbol* s);
    // What a press on `zone` does: drops the subscription and closes the pop-up, with no sound.
    virtual void ClosePopUp();

protected:
    std::weak_ptr<eng::DisplayObject> zone_;
    eng::ListenerId zoneListener_ = 0;
};

class PopUpQuit : public PopUp {
public:
    using PopUp::PopUp;
};

class PopUpResetDatas : public PopUp {
public:
    using PopUp::PopUp;
};

// Unlike the two confirmations, closing it through `zone` clicks.
class PopUpNewsletter : public PopUp {
public:
    using PopUp::PopUp;
    void ClosePopUp() override { Quit(); }
    void Quit();
};

// Ends the app at once.
class Bt_Quit_YES : public BT {
public:
    using BT::BT;

protected:
    void Pressed() override;
};

// Resets the record, which the reset writes to the store at once, and shows the main menu.
class Bt_Quit_SupprDatas : public BT {
public:
    using BT::BT;

protected:
    void Pressed() override;
};

// Opens the maker's page of other apps in the system browser; the pop-up stays open.
class Bt_YES_NewsLetter : public BT {
public:
    using BT::BT;
    // The page for a platform tag: a fixed address, whatever the tag holds.
    static std::string PageUrl(std::string_view platformTag);

protected:
    void Pressed() override;

private:
    bool opened_ = false;  // this showing of the pop-up has opened the page
};

class Bt_Close_PopUp : public BT {
public:
    using BT::BT;

protected:
    void Pressed() override;
};

// A banner placeholder: invisible, and it never takes a press, so presses reach what lies beneath.
class Banniere : public eng::Clip {
public:
    Banniere(eng::Engine& e, const eng::Symbol* s);

private:
    void hide();
};

#include "menus/PopUps.h"

#include "engine/Engine.h"
#include "menus/LanguageFrames.h"
#include "shell/Game.h"
#include "shell/SoundControl.h"

#ifndef ZIBOU_SITE_URL
#define ZIBOU_SITE_URL "https://www.peekwood.example"
#endif

namespace {
// The maker's web site, fixed when the game is built (the ZIBOU_SITE_URL setting). Only this address
// and the fixed page paths below are ever opened, so nothing read at run time can change what the
// browser is given. The default ".example" name is reserved and never resolves.
constexpr std::string_view kMakerSite = ZIBOU_SITE_URL;
}  // namespace

PopUp::PopUp(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("PopUp");
    addFrameScript(1, [this] {
        if (zoneListener_ == 0)
            if (eng::DisplayObject* z = childByName("zone")) {
                zone_ = z->shared_from_this();
                zoneListener_ = z->on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { ClosePopUp(); });
            }
        PickLanguageFrame(*this);
    });
}

void PopUp::ClosePopUp() {
    if (auto z = zone_.lock()) z->off(zoneListener_);
    zoneListener_ = 0;
    if (Game* g = Game::Of(*this)) g->ClearPopUpContainer();
}

void PopUpNewsletter::Quit() {
    SoundControl::PlaySound("Menu_Button_Click");
    PopUp::ClosePopUp();
}

void Bt_Quit_YES::Pressed() {
    SoundControl::PlaySound("Menu_Button_Click");
    if (Game* g = Game::Of(*this)) g->QuitGame();
}

void Bt_Quit_SupprDatas::Pressed() {
    SoundControl::PlaySound("Menu_Button_Delete");
    Game* g = Game::Of(*this);
    if (!g) return;
    g->ResetDatas();
    // The record now says best quality; the picture must say the same at once, not at the next start.
    engine().platform().setQuality(g->LoadQuality());
    // This clears the pop-up layer, and this button with it: nothing may touch it afterwards.
    g->LoadMenuMain();
}

std::string Bt_YES_NewsLetter::PageUrl(std::string_view platformTag) {
    const std::string_view page = platformTag == "iOS"      ? "/zibouapps/appsios.html"
                                  : platformTag == "Ostrel" ? "/zibouapps/appsostrel.html"
                                                            : "/zibouapps/";
    std::string site(kMakerSite);
    while (!site.empty() && site.back() == '/') site.pop_back();  // a host set with a trailing slash
    return site + std::string(page);
}

void Bt_YES_NewsLetter::Pressed() {
    SoundControl::PlaySound("Menu_Button_Click");
    // A double tap would open the page twice: once a showing of the pop-up has opened it, that is all.
    if (opened_) return;
    Game* g = Game::Of(*this);
    // A browser that cannot be opened is not the player's business: the pop-up simply stays, and
    // another tap tries again.
    opened_ = engine().platform().openUrl(PageUrl(g ? g->CheckOS() : std::string()));
}

void Bt_Close_PopUp::Pressed() {
    SoundControl::PlaySound("Menu_Button_Click");
    if (Game* g = Game::Of(*this)) g->ClearPopUpContainer();
}

Banniere::Banniere(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    hide();
    // A parent's timeline shows a new child with its keyframe after construction: hide again on frame 1.
    addFrameScript(1, [this] { hide(); });
}

void Banniere::hide() {
    setVisible(false);
    mouseEnabled = false;
    mouseChildren = false;
}

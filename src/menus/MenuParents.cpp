/*
 * Shows the parents' controls and saves what they change, with the running Game as the only holder
 * of the values. A control draws from Game when its frame 1 script runs; a press plays its sound,
 * hands the new value to Game and draws again. The sleep screen works apart from them, looping on
 * its own until its button asks for the gate. The registration at the end ties these classes to
 * the names the art uses.
 */
#include "menus/MenuParents.h"

#include "engine/Engine.h"
#include "shell/AssetRules.h"
#include "shell/Game.h"
#include "shell/SoundControl.h"

namespace {
const char* kOptionSound = "Menu_Button_Option";
}  // namespace

MenuParents::MenuParents(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addFrameScript(1, [this] {
        // In the browser a child cannot leave the game by a key, so there is nothing to lock.
        const Game* g = Game::Of(*this);
        // With no Game at hand the row is hidden too.
        if (eng::DisplayObject* lock = childByName("Row_Lock")) lock->setVisible(g && g->ChildLockAvailable());
    });
}

void Bt_Options_Parents::Pressed() {
    SoundControl::PlaySound(kOptionSound);
    if (Game* g = Game::Of(*this)) g->LoadMenuParents();
}

void Bt_Parents_Back::Pressed() {
    SoundControl::PlaySound("Menu_Button_Click");
    if (Game* g = Game::Of(*this)) g->LoadMenuOptions();
}

Bt_Parents_Switch::Bt_Parents_Switch(eng::Engine& e, const eng::Symbol* s) : BT(e, s) {
    addClassName("Bt_Parents_Switch");
    addFrameScript(1, [this] {
        // Setting must be filled before Refresh, since On() chooses the value by it. A Setting
        // given beforehand is kept.
        if (Setting.empty() && parent()) Setting = parent()->name();
        Refresh();
    });
}

// An unknown row, or no Game, reads as off.
bool Bt_Parents_Switch::On() const {
    const Game* g = Game::Of(*this);
    if (!g) return false;
    if (Setting == "Row_Hint") return g->LoadHint();
    if (Setting == "Row_Pan") return g->LoadPositionalSound();
    if (Setting == "Row_Lock") return g->ChildLockOn();
    return false;
}

void Bt_Parents_Switch::Refresh() { gotoAndStop(std::string_view(On() ? "ON" : "OFF")); }

void Bt_Parents_Switch::Pressed() {
    SoundControl::PlaySound(kOptionSound);
    Game* g = Game::Of(*this);
    if (!g) return;
    // The new value is the opposite of the saved one, not of the frame on show. Refresh then reads
    // Game again, so the switch shows what Game really holds.
    const bool on = !On();
    if (Setting == "Row_Hint") g->SaveHint(on);
    else if (Setting == "Row_Pan") g->SavePositionalSound(on);
    else if (Setting == "Row_Lock") g->SaveChildLock(on);
    Refresh();
}

Bt_Parents_PlayTime::Bt_Parents_PlayTime(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addFrameScript(1, [this] {
        const Game* g = Game::Of(*this);
        Show(g ? g->LoadPlayTime() : 0);
    });
}

void Bt_Parents_PlayTime::Show(int minutes) {
    // Frames count from 1 and the choices from 0: with the choices in the order 0, 10, 20, 30, the
    // value 20 has index 2 and shows frame 3.
    for (std::size_t i = 0; i < Game::kPlayTimeChoices.size(); ++i)
        if (Game::kPlayTimeChoices[i] == minutes) return gotoAndStop(static_cast<int>(i) + 1);
    // A value that is not among the choices falls back to the first frame.
    gotoAndStop(1);
}

void Bt_Parents_PlayTime::Choose(int minutes) {
    if (Game* g = Game::Of(*this)) g->SavePlayTime(minutes);
    Show(minutes);
}

void Bt_PlayTime::Pressed() {
    SoundControl::PlaySound(kOptionSound);
    // Climbs to the nearest selector, so the button may sit at any depth inside it. Without one,
    // only the sound is heard.
    for (eng::DisplayObject* p = parent(); p; p = p->parent())
        if (auto* sel = dynamic_cast<Bt_Parents_PlayTime*>(p)) return sel->Choose(Minutes);
}

Menu_Sleep::Menu_Sleep(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Menu_Sleep");
    if (const int yawn = frameOfLabel("Yawn")) addFrameScript(yawn, [] { SoundControl::PlayRandomSound({"Yawn_1", "Yawn_2"}); });
    // The last frame jumps back to Asleep, so the clip repeats that stretch instead of starting
    // over from frame 1.
    addFrameScript(totalFrames(), [this] { gotoAndPlay(std::string_view("Asleep")); });
}

void Bt_Sleep_GrownUp::Pressed() {
    SoundControl::PlaySound("Menu_Button_Click");
    if (Game* g = Game::Of(*this)) g->AskGrownUp(Game::kThenWakeUp);
}

void RegisterParentsClasses(eng::Registry& r) {
    r.add<MenuParents>("MenuParents");
    r.add<Bt_Options_Parents>("Bt_Options_Parents");
    r.add<Bt_Parents_Back>("Bt_Parents_Back");
    r.add<Bt_Parents_Switch>("Bt_Parents_Switch");
    r.add<Bt_Parents_PlayTime>("Bt_Parents_PlayTime");
    r.add<Menu_Sleep>("Menu_Sleep");
    r.add<Bt_Sleep_GrownUp>("Bt_Sleep_GrownUp");
    for (int m : Game::kPlayTimeChoices) {
        const std::string name = "Bt_PlayTime_" + std::to_string(m);
        // The minutes are captured by value, because the factory runs long after the loop variable
        // is gone.
        r.add(name, [m](eng::Engine& e, const eng::Symbol* s) { return std::make_shared<Bt_PlayTime>(e, s, m); });
    }
    // These names repeat the ones looked up above, such as Row_Lock, ON and Asleep; a renaming
    // must reach both places.
    AddAssetRules({
        {"MenuParents", 1, {}, {"Bt_Parents_Back", "Row_Hint", "Row_Pan", "Row_PlayTime", "Row_Lock"}},
        {"Bt_Parents_Switch", 2, {"OFF", "ON"}, {}},
        {"Bt_Parents_PlayTime", 4, {}, {"Bt_PlayTime_0", "Bt_PlayTime_10", "Bt_PlayTime_20", "Bt_PlayTime_30", "Button_Handler"}},
        {"Bt_Options_Parents", 1, {}, {}},
        {"Menu_Sleep", 2, {"Yawn", "Asleep"}, {"Bt_Sleep_GrownUp"}},
    });
}

/*
 * Drives the level-complete screens from frame scripts: frame 1 takes the root, later frames each
 * check one slot of the record and either show the find or jump ahead to a label, and frame 52
 * stops. After each frame's actions the visible buttons are centred again. The buttons look the
 * root up at each press and hand it their request. The registration at the end also covers the
 * pop-ups, the parental gate and the debug overlay.
 */
#include "menus/LevelCompleted.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Registry.h"
#include "menus/Debug.h"
#include "menus/LanguageFrames.h"
#include "menus/ParentalControl.h"
#include "menus/PopUps.h"
#include "shell/AssetRules.h"
#include "shell/Game.h"
#include "shell/Languages.h"
#include "shell/SoundControl.h"

CompletedScreen::CompletedScreen(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    // Added in the base constructor so that it is registered ahead of Level_Completed's own frame
    // 1 script, which reads TheGame.
    addFrameScript(1, [this] { TheGame = Game::Of(*this); });
    addFrameScript(52, [this] { stop(); });
}

// The base runs the frame's scripts first, so a button they hide or a jump they make has taken
// effect before the row is centred.
void CompletedScreen::runFrameActions(int frame) {
    eng::Clip::runFrameActions(frame);
    CentreButtons();
}

void CompletedScreen::CentreButtons() {
    const eng::Symbol* s = symbol();
    if (!s) return;
    // The art's places on the frame the playhead stands on: a jump inside the frame's list has
    // already moved the buttons to those of its target.
    const int frame = currentFrame();
    // Reads the place from the symbol's keyframe, not from the button, which may already be
    // shifted; repeated calls therefore give the same row instead of drifting. Returns false for a
    // child that is no BT or has no layer in this symbol.
    auto artPlace = [&](const eng::DisplayObject& c, eng::Keyframe& k) {
        const int layer = c.layerIndex;
        if (!dynamic_cast<const BT*>(&c) || layer < 0 || static_cast<std::size_t>(layer) >= s->layers.size()) return false;
        k = s->layers[static_cast<std::size_t>(layer)].sample(frame);
        return true;
    };
    float all = 0, shown = 0;
    int nAll = 0, nShown = 0;
    eng::Keyframe k;
    for (std::size_t i = 0; i < numChildren(); ++i) {
        const eng::DisplayObject& c = *childAt(i);
        if (!artPlace(c, k)) continue;
        all += k.x;
        ++nAll;
        if (!c.visible()) continue;
        shown += k.x;
        ++nShown;
    }
    // With nothing shown the mean below would divide by zero; with nothing hidden the art's places
    // already stand.
    if (nShown == 0 || nShown == nAll) return;
    // Example: buttons drawn at x 300, 500 and 700 have a mean of 500. With the first hidden the
    // others average 600, so dx is -100 and they move to 400 and 600.
    const float dx = all / static_cast<float>(nAll) - shown / static_cast<float>(nShown);
    for (std::size_t i = 0; i < numChildren(); ++i) {
        eng::DisplayObject& b = *childAt(i);
        // One that code has taken over (a press's springy scale) stays where it was moved last.
        if (!b.visible() || b.scripted() || !artPlace(b, k)) continue;
        // The test above has just refilled k with this button's art place, so the shift is added
        // once.
        k.x += dx;
        b.applyKeyframe(k);
    }
}

void CompletedScreen::AddReveal(const RevealStep& step) {
    // The step is copied into the script because callers pass a temporary. Its texts are kept as
    // bare pointers, so they must be literals or live as long as the screen.
    addFrameScript(step.frame, [this, step] {
        // A missing root counts as nothing found. After a find there is no jump: the playhead
        // simply runs on to the next reveal.
        if (!TheGame || !TheGame->LoadData(RecordEntry(), step.slot)) {
            gotoAndPlay(std::string_view(step.otherwise));
            return;
        }
        eng::DisplayObject* icon = childByName(step.item);
        if (icon)
            if (eng::Clip* c = icon->asClip()) c->gotoAndStop(2);
        // Outside the icon tests, so a find is still heard when the art has no such child.
        SoundControl::PlaySound(step.ding);
        if (icon) {
            engine().tween(*icon, eng::Prop::ScaleX, 6, 3, 1.5f, eng::ease::elasticOut);
            engine().tween(*icon, eng::Prop::ScaleY, 6, 3, 1.5f, eng::ease::elasticOut);
        }
    });
}

Level_Completed::Level_Completed(eng::Engine& e, const eng::Symbol* s) : CompletedScreen(e, s) {
    // There is no level after 15 to go on to; the bonus level opens from level selection. The art pops
    // the button in before frame 21, so it is hidden from frame 1 on: a child must never see it, let
    // alone press it, on its way in.
    auto hideAfterLast = [this] {
        if (TheGame && TheGame->NumCurrentLevel >= 15)
            if (eng::DisplayObject* b = childByName("BT_NextLevel")) b->setVisible(false);
    };
    addFrameScript(1, hideAfterLast);
    // Covers a button that was not yet among the children on frame 1, when childByName would have
    // found nothing to hide.
    addFrameScript(21, hideAfterLast);
    AddReveal({31, "BonusCoeur", 1, "Ding_12", "Bonus2"});
    AddReveal({36, "BonusTrefle", 2, "Ding_11", "Bonus3"});
    AddReveal({41, "BonusClef", 3, "Ding_13", "End"});
}

// The 0 is not looked up, since AddReveal tests TheGame before it asks for the entry.
int Level_Completed::RecordEntry() const { return TheGame ? TheGame->NumCurrentLevel : 0; }

Level_Bonus_Completed::Level_Bonus_Completed(eng::Engine& e, const eng::Symbol* s) : CompletedScreen(e, s) {
    AddReveal({31, "BonusCochon", 1, "Ding_12", "Bonus2"});
    AddReveal({36, "BonusEcureuil", 2, "Ding_11", "Bonus3"});
    AddReveal({41, "BonusLapin", 3, "Ding_13", "Bonus4"});
    AddReveal({46, "BonusRenard", 4, "Ding_13", "End"});
}

// The friends are read from this fixed entry, whatever NumCurrentLevel holds.
int Level_Bonus_Completed::RecordEntry() const { return Game::kLevels; }

Level_Completed_Txt::Level_Completed_Txt(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addFrameScript(1, [this] { PickLanguageFrame(*this); });
}

void Bt_NextLevel::Pressed() {
    SoundControl::PlaySound("Menu_Button_Click");
    // The highest level asked for here is 15, from level 14, because the button is hidden from 15
    // on.
    if (Game* g = Game::Of(*this)) g->LoadTransitionToNextLevel(g->NumCurrentLevel + 1);
}

void Bt_ReloadCurrentLevel::Pressed() {
    SoundControl::PlaySound("Menu_Button_Click");
    if (Game* g = Game::Of(*this)) g->LoadTransitionToLevel(x(), y(), g->NumCurrentLevel);
}

void Bt_ToMenuSelection2::Pressed() {
    SoundControl::PlaySound("Menu_Button_Click");
    if (Game* g = Game::Of(*this)) g->LoadTransitionToMenuSelection();
}

void RegisterScreenClasses(eng::Registry& r) {
    r.add<Level_Completed>("Level_Completed");
    r.add<Level_Bonus_Completed>("Level_Bonus_Completed");
    r.add<Level_Completed_Txt>("Level_Completed_Txt");
    r.add<Bt_NextLevel>("Bt_NextLevel");
    r.add<Bt_ReloadCurrentLevel>("Bt_ReloadCurrentLevel");
    r.add<Bt_ToMenuSelection2>("Bt_ToMenuSelection2");
    r.add<PopUpQuit>("PopUpQuit");
    r.add<PopUpResetDatas>("PopUpResetDatas");
    r.add<PopUpNewsletter>("PopUpNewsletter");
    r.add<Bt_Quit_YES>("Bt_Quit_YES");
    r.add<Bt_Quit_SupprDatas>("Bt_Quit_SupprDatas");
    r.add<Bt_YES_NewsLetter>("Bt_YES_NewsLetter");
    r.add<Bt_Close_PopUp>("Bt_Close_PopUp");
    r.addBase<Banniere>("Banniere");
    r.add<ParentalControl>("ParentalControl");
    r.add<Debug>("Debug");
    // The gate's keys are plain menu buttons: the gate itself listens to them.
    r.add<BT>("Bt_ParentalControl_Key");
    r.add<BT>("Bt_ParentalControl_OK");

    const std::vector<std::string> langs = FramedLanguageCodes();
    // The labels and child names repeat strings used by the scripts, such as AddReveal's jump
    // targets, and 52 is the frame where both screens stop; change them together.
    AddAssetRules({
        {"Level_Completed", 52, {"Bonus2", "Bonus3", "End"}, {"BT_NextLevel", "BonusCoeur", "BonusTrefle", "BonusClef"}},
        {"Level_Bonus_Completed", 52, {"Bonus2", "Bonus3", "Bonus4", "End"},
         {"BonusCochon", "BonusEcureuil", "BonusLapin", "BonusRenard"}},
        {"Level_Completed_Txt", 14, langs, {}},
        {"ParentalControl", 14, langs, {"zone", "QuestionTxt", "Key0", "Key1", "Key2", "Key3", "Key4", "Key5", "Key6",
                                         "Key7", "Key8", "Key9", "KeyOK"}},
        {"Bt_ParentalControl_Key", 1, {}, {"Txt"}},
        {"Debug", 1, {}, {"AllZibous", "AllBonus"}},
    });
}

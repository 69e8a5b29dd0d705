/*
 * Runs the level selection from its timeline: frame 1 hides the bonus button and starts the zoom
 * timer, frame 2 totals the record and may show that button again, and frame 21 stops the clip.
 * The level buttons draw their own markers from the record in Refresh, and a press hands their
 * position and level number to Game, which makes the transition.
 */
#include "menus/MenuSelection.h"

#include <cmath>
#include <cstdlib>

#include "engine/Engine.h"
#include "shell/Game.h"
#include "shell/SoundControl.h"

namespace {
// A missing holder or child, or a child that is not a clip, is passed over, so art without a
// marker does no harm.
void setFrame(eng::DisplayObject* holder, const char* child, int frame) {
    if (!holder) return;
    if (eng::DisplayObject* c = holder->childByName(child))
        if (eng::Clip* clip = c->asClip()) clip->gotoAndStop(frame);
}

void pressFeedback(eng::DisplayObject& o) {
    o.engine().tween(o, eng::Prop::ScaleX, 0.9f, 1.0f, 0.6f, eng::ease::elasticOut);
    o.engine().tween(o, eng::Prop::ScaleY, 0.9f, 1.0f, 0.6f, eng::ease::elasticOut);
}
}  // namespace

MenuSelection::MenuSelection(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addFrameScript(1, [this] {
        if (eng::DisplayObject* b = childByName("Bt_Level_Bonus")) b->setVisible(false);
        // The timer is made once and reused when frame 1 comes round again. It is made here
        // because shared_from_this() needs an owner, which the clip lacks during its constructor.
        if (!TheTimer) TheTimer = engine().scheduler().createTimer(shared_from_this(), 3000, [this] { Bt_Zoom(); });
        engine().scheduler().resetTimer(TheTimer);
        engine().scheduler().startTimer(TheTimer, engine().nowMs());
    });
    addFrameScript(2, [this] { Count(); });
    addFrameScript(21, [this] { stop(); });
}

void MenuSelection::Count() {
    Game* g = Game::Of(*this);
    if (!g) return;
    // Count may run again, so the totals start from zero each time. Level 16, the bonus level, is
    // not counted.
    nbZibou = nbCoeur = nbTrefle = nbClef = 0;
    for (int level = 1; level <= 15; ++level) {
        nbZibou += g->LoadZibou(level);
        nbCoeur += g->LoadBonusCoeur(level);
        nbTrefle += g->LoadBonusTrefle(level);
        nbClef += g->LoadBonusClef(level);
    }
    const std::pair<const char*, int> counters[] = {
        {"ZibouCount", nbZibou}, {"CoeurCount", nbCoeur}, {"TrefleCount", nbTrefle}, {"ClefCount", nbClef}};
    for (auto& [name, n] : counters) {
        // The counters stand on the screen or in its Counter panel, as the art places them.
        eng::DisplayObject* t = childByName(name);
        if (!t)
            if (eng::DisplayObject* panel = childByName("Counter")) t = panel->childByName(name);
        // The kind check is what makes the static_cast valid.
        if (t && t->kind() == eng::NodeKind::Text) static_cast<eng::TextField*>(t)->setText(std::to_string(n) + "/15");
    }
    // This only ever shows the button; hiding it is left to frame 1, which must therefore run
    // first.
    if (nbZibou >= 15)
        if (eng::DisplayObject* b = childByName("Bt_Level_Bonus")) b->setVisible(true);
}

void MenuSelection::Bt_Zoom() {
    // A draw in [0, 1) gives 1 to 15: 0.5 * 15 is 7.5, cut to 7, so button 8.
    const int k = static_cast<int>(engine().random().next() * 15) + 1;
    engine().scheduler().resetTimer(TheTimer);
    engine().scheduler().startTimer(TheTimer, engine().nowMs());
    if (eng::DisplayObject* b = childByName("Bt_Level" + std::to_string(k))) {
        engine().tween(*b, eng::Prop::ScaleX, 1.1f, 1.0f, 2.0f, eng::ease::elasticOut);
        engine().tween(*b, eng::Prop::ScaleY, 1.1f, 1.0f, 2.0f, eng::ease::elasticOut);
    }
}

Bt_Level::Bt_Level(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Bt_Level");
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { Pressed(); });
}

void Bt_Level::onAddedToStage() {
    // Skips the 8 characters of "Bt_Level": "Bt_Level12" leaves "12". A level number set
    // beforehand stays, and a tail that is no number gives 0.
    if (LevelIndex == 0 && name().size() > 8) LevelIndex = std::atoi(name().c_str() + 8);
}

void Bt_Level::Refresh() {
    // The level number serves directly as the frame number in these three clips, and they are set
    // even without a Game.
    for (const char* c : {"NumberLevel", "Decor", "Number_fond"}) setFrame(this, c, LevelIndex);
    Game* g = Game::Of(*this);
    if (!g) return;
    setFrame(this, "Zibou", g->LoadZibou(LevelIndex) ? 2 : 1);
    setFrame(this, "BonusCoeur", g->LoadBonusCoeur(LevelIndex) ? 2 : 1);
    setFrame(this, "BonusTrefle", g->LoadBonusTrefle(LevelIndex) ? 2 : 1);
    setFrame(this, "BonusClef", g->LoadBonusClef(LevelIndex) ? 2 : 1);
}

void Bt_Level::Pressed() {
    // A press on a button that is not shown ends here, before any sound or transition.
    if (!ShownOnStage(*this)) return;
    SoundControl::PlaySound("Menu_Button_Click");
    pressFeedback(*this);
    if (Game* g = Game::Of(*this)) g->LoadTransitionToLevel(x(), y(), LevelIndex);
}

Bt_LevelBonus::Bt_LevelBonus(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Bt_LevelBonus");
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) {
        if (!ShownOnStage(*this)) return;
        SoundControl::PlaySound("Menu_Button_Click");
        pressFeedback(*this);
        if (Game* g = Game::Of(*this)) g->LoadTransitionToLevel(x(), y(), 16);
    });
}

void Bt_LevelBonus::Refresh() {
    Game* g = Game::Of(*this);
    if (!g) return;
    // The order matters: a marker's place is the index read from level 16's data, so Zibou reads 0
    // and Renard reads 4.
    const char* markers[] = {"Zibou", "Cochon", "Ecureuil", "Lapin", "Renard"};
    for (int i = 0; i < 5; ++i) setFrame(this, markers[i], g->LoadData(16, i) ? 2 : 1);
}

void Bt_Locked::Pressed() { SoundControl::PlaySound("Menu_Button_Wrong"); }

Menu_Selection_Titre_HL::Menu_Selection_Titre_HL(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addFrameScript(3, [this] {
        // The draw gives 1 to 50, and only 1 lets the clip run on past frame 3: 0.01 gives 1,
        // while 0.5 gives 26 and sends it back to frame 1.
        if (static_cast<int>(engine().random().next() * 50) + 1 != 1) gotoAndPlay(1);
    });
}

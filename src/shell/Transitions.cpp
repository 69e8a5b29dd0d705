/*
 * Changes the screen beneath a covering clip by means of two frame scripts set in the base
 * constructor: one calls the subclass's Swap, the later one stops the clip and takes it off its
 * parent. Swap asks Game::Of for the game and loads nothing if that yields null. The two level
 * clips need Level set before their swap frame, or level 1 is loaded.
 */
#include "shell/Transitions.h"

#include "shell/Game.h"

Transition::Transition(eng::Engine& e, const eng::Symbol* s, int swapFrame, int removalFrame)
    : Clip(e, s), swapFrame_(swapFrame) {
    addClassName("Transition");
    addFrameScript(swapFrame, [this] {
        // Art longer than the removal frame would loop back here: the screen is loaded once.
        if (swapped_) return;
        // Set before the load, so Pending() is already false while Swap runs.
        swapped_ = true;
        Swap();
    });
    addFrameScript(removalFrame, [this] {
        stop();
        removeFromParent();
    });
}

MainTransition::MainTransition(eng::Engine& e, const eng::Symbol* s) : Transition(e, s, 15, 27) {}
void MainTransition::Swap() {
    if (Game* g = Game::Of(*this)) g->LoadMenuSelection();
}

BackToMainTransition::BackToMainTransition(eng::Engine& e, const eng::Symbol* s) : Transition(e, s, 11, 18) {}
void BackToMainTransition::Swap() {
    if (Game* g = Game::Of(*this)) g->LoadMenuMain();
}

LevelTransition::LevelTransition(eng::Engine& e, const eng::Symbol* s) : Transition(e, s, 11, 36) {}
void LevelTransition::Refresh(float x, float y, int level) {
    Level = level;
    setPosition(x, y);
}
void LevelTransition::Swap() {
    if (Game* g = Game::Of(*this)) g->LoadLevel(Level);
}

NextLevelTransition::NextLevelTransition(eng::Engine& e, const eng::Symbol* s) : Transition(e, s, 10, 36) {}
void NextLevelTransition::Swap() {
    if (Game* g = Game::Of(*this)) g->LoadLevel(Level);
}

MenuSelectionTransition::MenuSelectionTransition(eng::Engine& e, const eng::Symbol* s) : Transition(e, s, 10, 31) {}
void MenuSelectionTransition::Swap() {
    if (Game* g = Game::Of(*this)) g->LoadMenuSelection();
}

/*
 * Runs a screen change as three frame scripts on one clip: frame 1 may hold it back, the swap
 * frame loads the next screen through Game, and the removal frame takes the clip away. The
 * subclasses supply the two frame numbers and the Swap call; those leading to a level also give
 * its number through LevelAhead, which decides whether to wait.
 */
#include "shell/Transitions.h"

#include "engine/Engine.h"
#include "shell/Game.h"

Transition::Transition(eng::Engine& e, const eng::Symbol* s, int swapFrame, int removalFrame)
    : Clip(e, s), swapFrame_(swapFrame) {
    addClassName("Transition");
    addFrameScript(1, [this] {
        if (swapped_ || waiting_ || levelDataReady()) return;
        waiting_ = true;
        stop();
        setVisible(false);
    });
    addFrameScript(swapFrame, [this] {
        // Art longer than the removal frame would loop back here: the screen is loaded once.
        if (swapped_) return;
        // Set before Swap, so Pending is already false while the new screen loads.
        swapped_ = true;
        Swap();
    });
    addFrameScript(removalFrame, [this] {
        stop();
        removeFromParent();
    });
}

void Transition::onAddedToStage() {
    // Registered here and not in the constructor, where shared_from_this cannot work yet. The tick
    // does the waking because a stopped clip does not reach another frame script by itself.
    engine().scheduler().everyTick(shared_from_this(), [this] {
        if (!waiting_ || !levelDataReady()) return;
        // From frame 1 again, as if it had just been asked for.
        waiting_ = false;
        setVisible(true);
        play();
    });
}

bool Transition::levelDataReady() const {
    const Game* g = Game::Of(*this);
    const int level = LevelAhead();
    // Menus, a clip without a Game and a Game without the LevelDataReady hook all count as ready,
    // so none of them can wait forever.
    return level <= 0 || !g || !g->LevelDataReady || g->LevelDataReady(level);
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
    // Must be set before the swap, and before frame 1 checks the data; until then both would take
    // level 1.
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

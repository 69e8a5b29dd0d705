// The five screen transitions. Each plays from frame 1 in the transition layer, calls the root's
// loading operation at its swap frame (the screen changes beneath it, hidden by the art) and removes
// itself at its removal frame. No loading operation clears this layer, so the clip outlives the swap.
//
// A transition into a level whose data has not arrived yet (Game::LevelDataReady, in a browser) waits
// on its frame 1, unseen, while the screen beneath plays on; it starts once the data is there, and
// another transition asked meanwhile takes its place.
#pragma once

#include "engine/Clip.h"

class Transition : public eng::Clip {
public:
    Transition(eng::Engine& e, const eng::Symbol* s, int swapFrame, int removalFrame);
    // Whether it has still to load the screen it was started for (the old screen lies beneath until
    // then). A clip whose art is too short to reach its swap frame never will, and is not waited for.
    bool Pending() const { return !swapped_ && swapFrame_ <= totalFrames(); }
    // Whether it waits for its level's data and has not started yet.
    bool Waiting() const { return waiting_; }
    // The level it leads to, or 0 for a menu.
    virtual int LevelAhead() const { return 0; }

protected:
    virtual void Swap() = 0;
    void onAddedToStage() override;

private:
    bool levelDataReady() const;
    int swapFrame_;
    bool swapped_ = false;
    bool waiting_ = false;
};

class MainTransition : public Transition {
public:
    MainTransition(eng::Engine& e, const eng::Symbol* s);
    void Swap() override;
};

class BackToMainTransition : public Transition {
public:
    BackToMainTransition(eng::Engine& e, const eng::Symbol* s);
    void Swap() override;
};

class LevelTransition : public Transition {
public:
    LevelTransition(eng::Engine& e, const eng::Symbol* s);
    void Refresh(float x, float y, int level);
    void Swap() override;
    int LevelAhead() const override { return Level; }
    int Level = 1;
};

class NextLevelTransition : public Transition {
public:
    NextLevelTransition(eng::Engine& e, const eng::Symbol* s);
    void Refresh(int level) { Level = level; }
    void Swap() override;
    int LevelAhead() const override { return Level; }
    int Level = 1;
};

class MenuSelectionTransition : public Transition {
public:
    MenuSelectionTransition(eng::Engine& e, const eng::Symbol* s);
    void Swap() override;
};

// The level-complete screens laid over a level when Zibou is found: Level_Completed after levels 1 to
// 15 and Level_Bonus_Completed after the bonus level. Each congratulates, then reveals one by one, at
// fixed frames, which hidden things of the level the record holds (read at the moment of each
// reveal), and rests on frame 52 with its buttons: next level (never shown from level 15 on, where the
// other two close up around the middle, and not after the bonus level), the same level again, and
// level selection. Each press asks the root for a transition; the root starts none while another one
// has yet to swap the screen.
#pragma once

#include "menus/BT.h"

namespace eng {
class Registry;
}

class Game;

// What both screens share: the root taken on frame 1, the reveals, the rest on frame 52.
class CompletedScreen : public eng::Clip {
public:
    CompletedScreen(eng::Engine& e, const eng::Symbol* s);
    Game* TheGame = nullptr;

protected:
    // On `frame`: when slot `slot` of the screen's record entry holds a find, `item` shows it (frame 2)
    // with `ding` and a springy scale from 6 to 3; otherwise the playhead jumps to the label
    // `otherwise` (the next reveal, or "End") and plays on.
    struct RevealStep {
        int frame;
        const char* item;
        int slot;
        const char* ding;
        const char* otherwise;
    };
    void AddReveal(const RevealStep& step);
    // The record entry whose finds the screen shows, read at each reveal.
    virtual int RecordEntry() const = 0;
    void runFrameActions(int frame) override;

private:
    // The buttons stand in one row; when one of them is hidden the others close up around the row's
    // middle, keeping the art's spacing, rather than leave its place empty.
    void CentreButtons();
};

// Reveals the level's heart, clover and key on frames 31, 36 and 41.
class Level_Completed : public CompletedScreen {
public:
    Level_Completed(eng::Engine& e, const eng::Symbol* s);

protected:
    int RecordEntry() const override;
};

// Reveals the four friends on frames 31, 36, 41 and 46, from the bonus level's record entry.
class Level_Bonus_Completed : public CompletedScreen {
public:
    Level_Bonus_Completed(eng::Engine& e, const eng::Symbol* s);

protected:
    int RecordEntry() const override;
};

// The congratulation drawn as art, one frame per language.
class Level_Completed_Txt : public eng::Clip {
public:
    Level_Completed_Txt(eng::Engine& e, const eng::Symbol* s);
};

class Bt_NextLevel : public BT {
public:
    using BT::BT;

protected:
    void Pressed() override;
};

class Bt_ReloadCurrentLevel : public BT {
public:
    using BT::BT;

protected:
    void Pressed() override;
};

class Bt_ToMenuSelection2 : public BT {
public:
    using BT::BT;

protected:
    void Pressed() override;
};

// Registers the level-complete screens, the pop-ups with their buttons, the banner, the parental gate
// and the developer overlay, and what the checker must find in their art.
void RegisterScreenClasses(eng::Registry& r);

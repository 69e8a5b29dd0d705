/*
 * Plays the intro; a press jumps to its end label, and frame 109 loads the main menu.
 */
#include "menus/Logo.h"

#include "shell/Game.h"

Logo::Logo(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addFrameScript(1, [this] {
        // While press_ holds an id, frame 1 adds no second listener.
        if (!press_) press_ = on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { Logo_Click(); });
    });
    addFrameScript(109, [this] {
        if (Game* g = Game::Of(*this)) g->LoadMenuMain();
        stop();
    });
}

void Logo::Logo_Click() {
    // Only the first press skips.
    off(press_);
    gotoAndPlay(std::string_view("End_Logo"));
}

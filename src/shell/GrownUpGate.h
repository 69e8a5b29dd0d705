// GrownUpGate: what the shell knows of the parental gate, a pop-up that the menus draw: the word of
// where a right answer leads, set by whoever opens the gate (Game::AskGrownUp, the main menu's gear).
#pragma once

#include <string>

struct GrownUpGate {
    virtual ~GrownUpGate() = default;
    // A right answer that opens the options screen.
    static constexpr const char* kOpensOptions = "MenuOptions";
    // What a right answer opens (kOpensOptions, or one of Game's kThen words); empty: nothing.
    std::string ParentalControlActionType;
};

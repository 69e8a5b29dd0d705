// The script language: one command a line; a line whose first non-blank character is '#' is a
// comment, and '#' anywhere else is part of the line. Parsing needs neither a file nor an engine, so
// it can be fed any text (the fuzz target does): a bad line is refused with its number and a quote of
// it at most 80 characters long.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Events.h"

struct ScriptCommand {
    enum Kind { Wait, Tap, Down, Move, Up, TapObject, TapClass, WaitFor, KeyPress, Deactivate, Activate, Screenshot, DumpTree };
    Kind kind = Wait;
    int line = 0;
    long n = 0;
    int id = 0;
    float x = 0, y = 0;
    std::string text;
    eng::Key key = eng::Key::Other;
};

// Touch point ids a script may use.
constexpr int kMaxScriptTouchId = 255;

// Appends the commands of `text` to `out`; false with `error` set at the first bad line.
bool parseScript(std::string_view text, std::vector<ScriptCommand>& out, std::string& error);
// `s` fit to quote in a message: at most `max` bytes (ending in "..." when cut, never inside a
// character), with control characters and bytes that are no UTF-8 written as \xNN.
std::string quoteShort(std::string_view s, std::size_t max = 80);

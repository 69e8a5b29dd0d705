// Scripted runs: the commands of a parsed script drive the engine exactly as a player would (touches
// and the primary pointer, keys, activation) and can save what the stage shows. The whole script is
// parsed before anything runs, so a bad line stops the run before it starts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/ScriptParse.h"
#include "engine/Engine.h"
#include "engine/TouchOrder.h"

// A stage point where a tap reaches `obj` (or one of its parts); false when it is hidden or covered.
bool findTapPoint(eng::Engine& e, eng::DisplayObject* obj, eng::Point& out);
// The topmost visible, touchable object of class `cls`.
eng::DisplayObject* findTouchableOfClass(eng::Engine& e, const std::string& cls, eng::Point& at);
std::string dumpTree(const eng::DisplayObject& root);

class ScriptRunner {
public:
    // `tick` advances one frame and returns false once the run must end (frame limit or quit).
    ScriptRunner(eng::Engine& e, std::function<bool()> tick, std::function<bool(const std::string&)> screenshot);
    // Runs every command; false when the run was ended early by `tick`.
    bool run(const std::vector<ScriptCommand>& cmds);
    // Commands that failed in a way the caller must report (a screenshot that could not be written).
    const std::vector<std::string>& failures() const { return failures_; }

private:
    void tap(float x, float y);
    // Taps the point `find` picks in the tick that handles the touch, or writes `tap-missed` then.
    void tapFound(std::function<bool(eng::Point&)> find, const std::string& what);
    eng::Engine& e_;
    std::function<bool()> tick_;
    std::function<bool(const std::string&)> screenshot_;
    std::vector<std::string> failures_;
    eng::TouchOrder fingers_;
    bool ended_ = false;
};

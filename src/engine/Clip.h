// Clip: a display object with a timeline. Frames count from 1; the playhead plays (one frame a tick,
// wrapping after the last frame) or stands still. Entering a frame runs its action list once.
//
// Stepping rules, which everything animated relies on:
// - A new clip runs its frame 1 actions before it is first drawn (Registry::create does this).
// - A jump moves the playhead at once. When it happens inside an action list, the rest of that list
//   still runs and then the target frame's actions run; a jump to the current frame runs nothing.
// - Frames below 1 are taken as 1, above the last frame as the last frame.
// - Stopping a clip halts its own playhead only; its children play on.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/DisplayObject.h"

namespace eng {

class Clip : public DisplayObject {
public:
    Clip(Engine& e, const Symbol* symbol);

    const Symbol* symbol() const { return symbol_; }
    int currentFrame() const { return frame_; }
    int totalFrames() const { return symbol_ ? symbol_->frames : 1; }
    // The label of the nearest labelled frame at or before the playhead.
    std::string_view currentLabel() const;
    bool onLabel(std::string_view label) const { return currentLabel() == label; }
    int frameOfLabel(std::string_view label) const { return symbol_ ? symbol_->frameOfLabel(label) : 0; }
    bool isPlaying() const { return playing_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    // A missing label does nothing (and the playing state stays as it was).
    bool gotoAndPlay(std::string_view label);
    bool gotoAndStop(std::string_view label);

    // Adds an action to a frame's list (run after the actions added before it).
    void addFrameScript(int frame, std::function<void()> fn);

    // Engine side.
    // Builds the timeline's objects for the current frame (called once by Registry::create).
    void buildTimeline();
    // Runs the current frame's actions for a newly created clip.
    void enterFirstFrame();
    // One tick: advance if playing, then run the entered frame's actions.
    void tickFrame();
    bool hitSelf(float lx, float ly) const override;
    Rect localSelfBounds() const override;

protected:
    // The actions of one frame. The default runs the art's self-stop and the added frame scripts;
    // behaviour classes that interpret data override it and usually call the base too.
    virtual void runFrameActions(int frame);

private:
    void jumpTo(int frame);
    void drainActions();
    void syncTimeline();

    const Symbol* symbol_;
    int frame_ = 1;
    bool playing_ = true;
    bool inActions_ = false;
    bool pending_ = false;  // the playhead moved while actions ran: run the new frame's list next
    std::vector<std::vector<std::function<void()>>> scripts_;  // index = frame
    std::vector<std::weak_ptr<DisplayObject>> layerObjects_;  // index = layer; the object present
    enum : std::uint8_t { kAbsent, kPresent, kTakenAway };
    std::vector<std::uint8_t> layerState_;  // index = layer
};

}  // namespace eng

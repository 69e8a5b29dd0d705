// Clip: a display object with a timeline. Frames count from 1; the playhead plays (one frame a tick,
// wrapping after the last frame) or stands still. Entering a frame queues its action list once on the
// engine's frame queue (FrameQueue.h), which runs it at the next drain point of the tick.
//
// Stepping rules, which everything animated relies on:
// - A new clip runs its frame 1 actions before it is first drawn, then its onFirstFrame point.
// - A jump moves the playhead at once. When it happens inside an action list, the rest of that list
//   still runs and then the target frame's actions run; a jump to the current frame runs nothing.
//   A jump made outside any tick (a test, start-up) runs the queued actions before it returns.
//   Showing a frame (showFrame) is a jump and a stop that runs none of that frame's actions.
// - Frames below 1 are taken as 1, above the last frame as the last frame.
// - Stopping a clip halts its own playhead only; its children play on.
#pragma once

#include <cstdint>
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
    // Stops on a frame and shows it without running its actions: how a scene sets an object on one of
    // its poses at rest, where the frame's own actions (a knock, a squeak) belong to a touch.
    void showFrame(int frame);

    // Adds an action to a frame's list (run after the actions added before it).
    void addFrameScript(int frame, std::function<void()> fn);

    // Leaves its parent: a recyclable clip goes to the engine's pool for the next one of its kind to
    // be spawned, any other is disposed. Either way nothing of it runs afterwards.
    void retire();
    bool pooled() const { return pooled_; }
    // Counts the lives of a pooled clip: bumped each time it is taken from the pool as a new instance.
    std::uint32_t life() const { return life_; }
    // Marks a clip that was never shown as waiting in the pool (Engine::prewarm); false, and nothing
    // done, for a kind that is not recycled.
    bool parkUnused() {
        if (!recyclable()) return false;
        stop();
        pooled_ = true;
        return true;
    }

    // Engine side.
    // Takes a pooled clip back as a new instance: its art's first frame, no transform of code's, not
    // yet attached and its first frame not yet queued (as instantiate leaves a new one).
    void reviveFromPool(std::string_view instanceName);
    // Builds the timeline's objects for the current frame (called once by Registry::create).
    void buildTimeline();
    // Queues frame 1 of a newly created clip (attach it first, so that its actions reach its parent).
    void enterFirstFrame();
    // One tick: advance if playing and queue the entered frame.
    void tickFrame();
    bool hitSelf(float lx, float ly) const override;
    Rect localSelfBounds() const override;

protected:
    // The actions of one frame. The default runs the art's self-stop and the added frame scripts;
    // behaviour classes that interpret data override it and usually call the base too.
    virtual void runFrameActions(int frame);
    // Whether a spent instance may wait in the engine's pool to be shown again as a new one: only a
    // clip made of its art alone, which a reset brings back exactly as it was built.
    virtual bool recyclable() const { return canPark(); }
    // Resets what a class keeps beyond its timeline when a pooled instance is taken again.
    virtual void onReuse() {}
    // No actions added by code and no children but its art's, each of them parkable.
    bool artOnly() const;
    // Lifecycle point: runs once, after the actions of the clip's first frame and before it is first
    // drawn, even when something sent the playhead elsewhere before frame 1's actions could run. Set-up
    // that must happen once per instance belongs here rather than behind a flag in a frame script.
    virtual void onFirstFrame() {}
    // Lifecycle point: a clip of this clip's timeline has just been built and attached, and none of its
    // frame 1 actions has run yet. A jump made here supersedes the child's frame 1, whose actions are
    // then never run: how a scene sets an object at rest before it can make a sound.
    virtual void onChildBuilt(Clip& /*child*/) {}

private:
    friend class FrameQueue;
    void jumpTo(int frame);
    void enterFrame(bool creation);
    void runEntry(int frame, std::uint32_t serial, bool creation);
    void syncTimeline();

    const Symbol* symbol_;
    int frame_ = 1;
    bool playing_ = true;
    std::uint32_t life_ = 0;
    std::uint32_t serial_ = 0;  // bumped on every entered frame; only the latest entry runs
    std::vector<std::vector<std::function<void()>>> scripts_;  // index = frame
    std::vector<std::weak_ptr<DisplayObject>> layerObjects_;  // index = layer; the object present
    enum : std::uint8_t { kAbsent, kPresent, kTakenAway };
    std::vector<std::uint8_t> layerState_;  // index = layer
    // An object whose layer's span ended, kept for when the playhead comes back: a drawing, or a plain
    // clip made only of its art, holds no state of its own that a reset cannot restore, so showing it
    // again is the same as building it anew, without the allocations.
    std::vector<std::shared_ptr<DisplayObject>> parked_;  // index = layer
    bool canPark() const;
    bool pooled_ = false;
    // Puts a kept plain clip and its subtree back as they were built: frame 1, playing, the art's own
    // transforms, and its first frame queued again.
    void resetAsBuilt();
};

}  // namespace eng

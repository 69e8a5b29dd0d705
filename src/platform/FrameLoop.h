// FrameLoop: one pass of the game's loop, shared by the desktop's loop (which sleeps between passes)
// and the browser's (which is called back once a display frame). Ticks run in fixed 30 Hz steps
// against the real clock, so play matches headless runs frame for frame.
//
// Promises: at most one frame is drawn per pass, only after a tick, and only when the picture would
// differ from the last one drawn (FrameSignature.h) or the host says the screen needs it again. While
// the window is minimised or hidden nothing ticks and nothing is drawn, and on the way back the game
// takes up where it stood instead of racing through the ticks it missed; a stall (a slow load) is
// not caught up either beyond a few ticks.
#pragma once

#include <cstdint>

namespace eng {

class Engine;

// What the loop needs of the platform (SdlHost in play; a fake in tests).
class FrameHost {
public:
    virtual ~FrameHost() = default;
    // Feeds pending events to the engine. False once the app was asked to close.
    virtual bool pumpEvents() = 0;
    // False while the window is minimised or hidden.
    virtual bool windowShown() const = 0;
    // True once after something outside the display tree changed or spoiled what the window shows
    // (exposed, resized, restored, another picture quality), so that the next frame is drawn anyway.
    virtual bool takeRedrawRequest() = 0;
    // Draws the tree and shows it.
    virtual void drawFrame() = 0;
    virtual bool quitRequested() const = 0;
};

class FrameLoop {
public:
    FrameLoop(Engine& engine, FrameHost& host, double nowMs);
    // Feeds pending events, runs the ticks due by `nowMs` and draws a frame when one ran and the
    // picture changed. False once the game was asked to close.
    bool step(double nowMs);
    // When the next tick is due, on the clock `step` is given.
    double nextTickMs() const { return next_; }
    // The last pass found the window minimised or hidden: the caller may wait for an event rather
    // than for the next tick.
    bool paused() const { return paused_; }
    long framesDrawn() const { return frames_; }
    long ticksRun() const { return ticks_; }

    // Ticks run in one pass at most, to catch up after a short stall; a longer one is let go.
    static constexpr int kMaxCatchUp = 4;

private:
    Engine& engine_;
    FrameHost& host_;
    double next_;
    long frames_ = 0;
    long ticks_ = 0;
    bool paused_ = false;
    bool redraw_ = true;  // nothing is on the screen yet
    std::uint64_t drawn_ = 0;
};

}  // namespace eng

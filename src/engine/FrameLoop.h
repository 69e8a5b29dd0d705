// FrameLoop: one pass of the game's loop, shared by the desktop's loop (which sleeps between passes)
// and the browser's (which is called back once a display frame). Ticks run in fixed 30 Hz steps
// against the real clock, so play matches headless runs frame for frame.
#pragma once

namespace eng {

class Engine;
class SdlHost;

class FrameLoop {
public:
    FrameLoop(Engine& engine, SdlHost& host, double nowMs);
    // Feeds pending events, runs the ticks due by `nowMs` and draws a frame when one ran. False once
    // the game was asked to close.
    bool step(double nowMs);
    // When the next tick is due, on the clock `step` is given.
    double nextTickMs() const { return next_; }
    long framesDrawn() const { return frames_; }
    long ticksRun() const { return ticks_; }

private:
    Engine& engine_;
    SdlHost& host_;
    double next_;
    long frames_ = 0;
    long ticks_ = 0;
};

}  // namespace eng

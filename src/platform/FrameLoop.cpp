#include "platform/FrameLoop.h"

#include "engine/Engine.h"
#include "drawing/FrameSignature.h"

namespace eng {

FrameLoop::FrameLoop(Engine& engine, FrameHost& host, double nowMs) : engine_(engine), host_(host), next_(nowMs) {}

bool FrameLoop::step(double now) {
    if (!host_.pumpEvents()) return false;
    if (host_.takeRedrawRequest()) redraw_ = true;
    paused_ = !host_.windowShown();
    if (paused_) {
        // Time spent out of sight is not owed to the game: it resumes with one tick, not a burst.
        next_ = now;
        redraw_ = true;
        return !host_.quitRequested();
    }
    const double step = 1000.0 / Engine::kFps;
    if (now - next_ >= kMaxCatchUp * step) next_ = now;
    int steps = 0;
    while (now >= next_ && steps < kMaxCatchUp) {
        engine_.tick();
        next_ += step;
        ++steps;
    }
    ticks_ += steps;
    if (steps > 0) {
        const std::uint64_t sig = frameSignature(engine_.root());
        if (redraw_ || sig != drawn_) {
            host_.drawFrame();
            ++frames_;
            drawn_ = sig;
            redraw_ = false;
        }
    }
    return !host_.quitRequested();
}

}  // namespace eng

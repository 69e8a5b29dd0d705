#include "engine/FrameLoop.h"

#include "engine/Engine.h"
#include "engine/SdlHost.h"

namespace eng {

FrameLoop::FrameLoop(Engine& engine, SdlHost& host, double nowMs) : engine_(engine), host_(host), next_(nowMs) {}

bool FrameLoop::step(double now) {
    if (!host_.pumpEvents()) return false;
    const double step = 1000.0 / Engine::kFps;
    int steps = 0;
    while (now >= next_ && steps < 4) {
        engine_.tick();
        next_ += step;
        ++steps;
    }
    ticks_ += steps;
    if (now > next_ + 4 * step) next_ = now;  // after a stall, do not race to catch up
    // A frame only when a tick changed something to show, and none while nobody can see it.
    if (steps > 0 && host_.windowShown()) {
        host_.renderFrame();
        ++frames_;
    }
    return !host_.quitRequested();
}

}  // namespace eng

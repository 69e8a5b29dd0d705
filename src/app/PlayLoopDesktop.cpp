#include "app/PlayLoop.h"

#include "platform/FrameLoop.h"
#include "platform/SdlHost.h"

void runPlayLoop(eng::Engine& engine, eng::SdlHost& host, Game&, bool (*stopAsked)(),
                 const std::function<void()>& afterFirstFrame) {
    // Out of sight the game only waits for the window to come back; the timeout is how soon a stop
    // signal is seen then.
    constexpr int kPausedWaitMs = 250;
    eng::FrameLoop loop(engine, host, eng::realTimeMs());
    bool first = true;
    while (!stopAsked() && loop.step(eng::realTimeMs())) {
        if (first && loop.framesDrawn() > 0) {
            first = false;
            if (afterFirstFrame) afterFirstFrame();
        }
        if (loop.paused()) host.waitForEvent(kPausedWaitMs);
        else eng::sleepUntilMs(loop.nextTickMs());
    }
}

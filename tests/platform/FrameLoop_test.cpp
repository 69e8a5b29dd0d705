// The loop's pacing against a clock of the test's: ticks at 30 a second, a frame only when the
// picture changed, and nothing at all while the window is out of sight.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/FrameLoop.h"

namespace {

struct FakeHost : eng::FrameHost {
    bool shown = true;
    bool redraw = false;
    bool quit = false;
    int drawn = 0;
    bool pumpEvents() override { return !quit; }
    bool windowShown() const override { return shown; }
    bool takeRedrawRequest() override {
        const bool r = redraw;
        redraw = false;
        return r;
    }
    void drawFrame() override { ++drawn; }
    bool quitRequested() const override { return quit; }
};

constexpr double kTick = 1000.0 / eng::Engine::kFps;

struct Rig {
    TestWorld w;
    FakeHost host;
    std::shared_ptr<eng::Shape> shape;
    double now = 1000;
    eng::FrameLoop loop{w.e, host, now};

    Rig() {
        shape = std::make_shared<eng::Shape>(w.e, w.e.art().addSvg("a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"/>)"));
        w.root->addChild(shape);
    }
    // Steps the loop at each tick's time until `n` more ticks ran, as the desktop's loop does when it
    // sleeps to the next tick.
    void runTicks(long n) {
        const long end = loop.ticksRun() + n;
        while (loop.ticksRun() < end) {
            loop.step(now);
            now = std::max(loop.nextTickMs(), now + 1);
        }
    }
};

}  // namespace

TEST(FrameLoop, DrawsOnlyWhenThePictureChanges) {
    Rig r;
    r.runTicks(30);
    EXPECT_NEAR(r.now, 2000, 1e-6) << "30 ticks a second";
    EXPECT_EQ(r.host.drawn, 1) << "the first frame, then nothing moved";
    // A mover: the shape steps every tick for half a second, then rests.
    int left = 15;
    r.w.e.scheduler().everyTick(r.shape, [&] {
        if (left > 0) --left, r.shape->setX(r.shape->x() + 1);
    });
    r.runTicks(30);
    EXPECT_EQ(r.host.drawn, 1 + 15);
    EXPECT_EQ(r.loop.framesDrawn(), r.host.drawn);
    // The window was exposed: the same picture is drawn once again.
    r.host.redraw = true;
    r.runTicks(30);
    EXPECT_EQ(r.host.drawn, 17);
}

TEST(FrameLoop, NoTicksWhileHiddenAndNoRaceAfter) {
    Rig r;
    r.runTicks(3);
    const long ticks = r.loop.ticksRun();
    const int drawn = r.host.drawn;
    r.host.shown = false;
    for (int i = 0; i < 40; ++i, r.now += 250) r.loop.step(r.now);
    EXPECT_TRUE(r.loop.paused());
    EXPECT_EQ(r.loop.ticksRun(), ticks);
    EXPECT_EQ(r.host.drawn, drawn);
    // Ten seconds later the window is back: one tick, not a burst for the time away, and a frame,
    // since what the window shows was lost.
    r.host.shown = true;
    r.loop.step(r.now);
    EXPECT_FALSE(r.loop.paused());
    EXPECT_EQ(r.loop.ticksRun(), ticks + 1);
    EXPECT_EQ(r.host.drawn, drawn + 1);
    EXPECT_GT(r.loop.nextTickMs(), r.now);
}

TEST(FrameLoop, CatchesUpAShortStallButNotALongOne) {
    Rig r;
    r.runTicks(3);
    long ticks = r.loop.ticksRun();
    r.now = r.loop.nextTickMs() + 2.5 * kTick;  // three ticks late
    r.loop.step(r.now);
    EXPECT_EQ(r.loop.ticksRun(), ticks + 3);
    ticks = r.loop.ticksRun();
    r.now = r.loop.nextTickMs() + 500;  // a slow load
    r.loop.step(r.now);
    EXPECT_EQ(r.loop.ticksRun(), ticks + 1);
    EXPECT_GT(r.loop.nextTickMs(), r.now);
}

TEST(FrameLoop, StopsWhenAskedToClose) {
    Rig r;
    EXPECT_TRUE(r.loop.step(r.now));
    r.host.quit = true;
    EXPECT_FALSE(r.loop.step(r.now + kTick));
}

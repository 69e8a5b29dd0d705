// Tweens, timers and per-tick handlers belong to an object and die with it.
#include <gtest/gtest.h>

#include "TestWorld.h"

TEST(Scheduler, TweenReachesItsEndValue) {
    TestWorld w;
    auto o = std::make_shared<eng::Clip>(w.e, nullptr);
    w.root->addChild(o);
    w.e.tween(*o, eng::Prop::ScaleX, 0.5f, 1.5f, 0.5f, eng::ease::elasticOut);
    EXPECT_FLOAT_EQ(o->scaleX(), 0.5f) << "starts at its first value at once";
    // Ticks run at 30 a second, so 15 of them are the tween's whole half second. It must then sit
    // exactly on its end value, whatever the easing did on the way, and be gone from the
    // scheduler.
    w.ticks(15);
    EXPECT_FLOAT_EQ(o->scaleX(), 1.5f);
    EXPECT_EQ(w.e.scheduler().tweenCount(), 0u);
}

TEST(Scheduler, TimerFiresEveryPeriodAndCanBeStopped) {
    TestWorld w;
    auto o = std::make_shared<eng::Clip>(w.e, nullptr);
    w.root->addChild(o);
    int fired = 0;
    auto id = w.e.scheduler().createTimer(o, 1000, [&] { ++fired; });
    w.ticks(60);
    EXPECT_EQ(fired, 0) << "created stopped";
    // The period counts from the time given here, so the 60 ticks spent stopped add nothing: 3 s
    // at 1000 ms a period is three firings.
    w.e.scheduler().startTimer(id, w.e.nowMs());
    w.ticks(90);  // 3 s
    EXPECT_EQ(fired, 3);
    w.e.scheduler().stopTimer(id);
    w.ticks(90);
    EXPECT_EQ(fired, 3);
}

TEST(Scheduler, NothingRunsForAnObjectThatLeftTheTree) {
    TestWorld w;
    auto o = std::make_shared<eng::Clip>(w.e, nullptr);
    w.root->addChild(o);
    int ticks = 0, fired = 0;
    w.e.scheduler().everyTick(o, [&] { ++ticks; });
    w.e.scheduler().startTimer(w.e.scheduler().createTimer(o, 100, [&] { ++fired; }), w.e.nowMs());
    w.e.tween(*o, eng::Prop::X, 0, 100, 1, eng::ease::linear);
    // Three ticks are about 100 ms, just enough for the timer to fire once.
    w.ticks(3);
    const float xAtRemoval = o->x();
    const int firedAtRemoval = fired;
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(fired, 1);
    // The test still holds o, so it is leaving the tree that ends its work, not the last reference
    // going away.
    w.root->removeChild(o.get());
    w.ticks(60);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(fired, firedAtRemoval);
    EXPECT_FLOAT_EQ(o->x(), xAtRemoval) << "its tween stopped with it";
    EXPECT_EQ(w.e.scheduler().handlerCount(), 0u);
    EXPECT_EQ(w.e.scheduler().timerCount(), 0u);
}

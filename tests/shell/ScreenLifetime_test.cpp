// A screen takes everything under it along when the next screen clears the main layer: objects deep
// inside it are disposed, and their listeners, per-tick handlers, timers and tweens never run again,
// even while something still holds them.
#include <gtest/gtest.h>

#include <functional>

#include "shell/GameWorld.h"

namespace {

const char* kArt = R"({"symbols":{
  "Cadre_Mask": {}, "GUI_Level": {}, "MenuMain": {"frames": 50}, "MenuSelection": {"frames": 21},
  "Leaf": {"frames": 10, "hit": {"rect": [-20, -20, 40, 40]}},
  "Inner": {"layers": [{"symbol": "Leaf", "name": "Deep"}]},
  "Holder": {"frames": 4, "layers": [{"symbol": "Inner", "name": "Inner"}]},
  "Level3": {"frames": 30, "layers": [{"symbol": "Holder", "name": "Holder", "keys": [{"f": 1, "x": 200, "y": 200}]}]},
  "Level4": {}
}})";

struct Leaving {
    const char* how;
    std::function<void(Game&)> load;
};

}  // namespace

TEST(ScreenLifetime, WhatADeepChildOfALeftScreenRanStopsForGood) {
    const Leaving ways[] = {
        {"LoadLevel", [](Game& g) { g.LoadLevel(4); }},
        {"LoadMenuSelection", [](Game& g) { g.LoadMenuSelection(); }},
        {"LoadMenuMain", [](Game& g) { g.LoadMenuMain(); }},
    };
    for (const Leaving& way : ways) {
        SCOPED_TRACE(way.how);
        TempFolder data;
        GameWorld g(kArt);
        g.start(data.path.string(), "en", 3);
        eng::DisplayObject* found = g.game->findPath("ContainerMain/Level3/Holder/Inner/Deep");
        ASSERT_NE(found, nullptr);
        // Held the way a mover or a script might keep a pointer to a part of its scene.
        std::shared_ptr<eng::DisplayObject> deep = found->shared_from_this();
        std::shared_ptr<eng::DisplayObject> inner = g.game->findPath("ContainerMain/Level3/Holder/Inner")->shared_from_this();
        int ticks = 0, fired = 0, touched = 0;
        eng::Engine& e = g.w.e;
        e.scheduler().everyTick(deep, [&] { ++ticks; });
        e.scheduler().startTimer(e.scheduler().createTimer(deep, 100, [&] { ++fired; }), e.nowMs());
        e.tween(*inner, eng::Prop::X, 0, 500, 2, eng::ease::linear);
        deep->on(eng::EventType::PointerDown, [&](const eng::InputEvent&) { ++touched; });
        g.w.tap(200, 200);
        g.w.ticks(8);
        ASSERT_GT(ticks, 0);
        ASSERT_GT(fired, 0);
        ASSERT_EQ(touched, 1);
        const int ticksBefore = ticks, firedBefore = fired;

        way.load(*g.game);
        EXPECT_EQ(g.game->findPath("ContainerMain/Level3"), nullptr);
        EXPECT_TRUE(inner->disposed());
        EXPECT_TRUE(deep->disposed());
        const float innerX = inner->x();
        g.w.ticks(60);
        EXPECT_EQ(ticks, ticksBefore) << "per-tick handler";
        EXPECT_EQ(fired, firedBefore) << "timer";
        EXPECT_FLOAT_EQ(inner->x(), innerX) << "tween";
        deep->dispatchHere(eng::InputEvent{eng::EventType::PointerDown});
        EXPECT_EQ(touched, 1) << "listener";
    }
}

// The bonus level's scroll: the front plane follows the finger, glides on, stops at the ends and
// switches the ambiance once at each crossing of the water line.
#include <gtest/gtest.h>

#include <algorithm>

#include "level/Level16.h"
#include "app/Classes.h"
#include "shell/GameWorld.h"

namespace {
// Runs a scene of three planes under scripted finger strokes and reads back the planes' y, the
// speed and the sounds played. The planes are empty symbols, since the tests look at positions and
// not at drawings. A stroke goes in as raw input with a tick after each event, and further ticks
// without input let the glide die out before the end positions are compared.
const char* kSeaArt = R"({"symbols":{
  "Plane": {},
  "Level16": {"layers": [{"symbol": "Plane", "name": "Plan3"}, {"symbol": "Plane", "name": "Plan2"},
                         {"symbol": "Plane", "name": "Plan1"}]}
}})";

struct SeaWorld {
    TestWorld w{kSeaArt};
    std::shared_ptr<Level16> level;
    SeaWorld() {
        // Registration comes before the scene is placed, so that the placed object is a Level16
        // and the cast does not leave level null.
        RegisterLevelClasses(w.e.registry());
        level = std::dynamic_pointer_cast<Level16>(w.place("Level16"));
    }
    float y(const char* plane) { return level->childByName(plane)->y(); }
    void drag(float fromY, float toY, int steps) {
        w.e.input(eng::Engine::RawKind::Down, 0, 500, fromY, true);
        w.e.tick();
        // From 600 to 400 in 4 steps the finger passes 550, 500, 450 and 400.
        for (int i = 1; i <= steps; ++i) {
            w.e.input(eng::Engine::RawKind::Move, 0, 500, fromY + (toY - fromY) * static_cast<float>(i) / static_cast<float>(steps), true);
            w.e.tick();
        }
        w.e.input(eng::Engine::RawKind::Up, 0, 500, toY, true);
        w.e.tick();
    }
};
}  // namespace

TEST(BonusLevelScroll, PlanesFollowAtTheirRatesAndGlideOn) {
    SeaWorld s;
    ASSERT_TRUE(s.level);
    s.drag(600, 400, 4);  // 50 px a tick upwards
    const float front = s.y("Plan1");
    EXPECT_LT(front, -150);
    EXPECT_NEAR(s.y("Plan2"), front / 1.5f, 0.01f);
    EXPECT_NEAR(s.y("Plan3"), front / 2.0f, 0.01f);
    // Read once the finger is up, so the next tick shows the glide's decay alone.
    const float speed = s.level->SpeedY;
    s.w.e.tick();
    EXPECT_NEAR(s.level->SpeedY, speed * 0.8f, 1e-4);
}

TEST(BonusLevelScroll, EndsHoldAndTheWaterLineSwitchesTheAmbianceOnce) {
    SeaWorld s;
    s.drag(700, 100, 2);  // past the water line
    s.w.ticks(60);
    EXPECT_TRUE(s.level->isUnderWater);
    // Twelve strokes of 750 px make 9000, more than the 5000 the front plane can travel, so the
    // last ones push against the stop.
    for (int i = 0; i < 12; ++i) s.drag(760, 10, 1);  // far below the sea floor
    s.w.ticks(60);
    EXPECT_FLOAT_EQ(s.y("Plan1"), -5000);
    EXPECT_FLOAT_EQ(s.y("Plan2"), -5000 / 1.5f);
    EXPECT_FLOAT_EQ(s.y("Plan3"), -2500);
    for (int i = 0; i < 12; ++i) s.drag(10, 760, 1);  // back above the surface
    s.w.ticks(60);
    EXPECT_FLOAT_EQ(s.y("Plan1"), 0);
    EXPECT_FLOAT_EQ(s.y("Plan2"), 0);
    int under = 0, surface = 0;
    // The count covers the whole run, so a repeated switch during the strokes at either end would
    // show up.
    for (auto& p : s.w.played()) {
        under += p == "Ambiance/Amb_17.mp3";
        surface += p == "Ambiance/Amb_16.mp3";
    }
    EXPECT_EQ(under, 1);
    EXPECT_EQ(surface, 1);
}

TEST(BonusLevelScroll, ATapOnOpenWaterGlidesTheViewAStepTowardsIt) {
    struct Case {
        const char* what;
        float y;
        int held;
        float dy;  // the tap's slide
        int direction;  // -1: the view goes down (the planes up), 1: up, 0: stays
    };
    const Case cases[] = {
        {"below the middle", 600, 1, 0, -1},
        {"above the middle, once down", 150, 1, 0, 1},
        {"a long press is no tap", 600, 20, 0, 0},
        {"a slide is a drag, not a tap", 600, 1, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeaWorld s;
        if (c.direction > 0) s.drag(700, 100, 2), s.w.ticks(60);  // somewhere below the surface first
        const float start = s.y("Plan1");
        s.w.e.input(eng::Engine::RawKind::Down, 0, 500, c.y, true);
        s.w.ticks(c.held);
        s.w.e.input(eng::Engine::RawKind::Up, 0, 500, c.y + c.dy, true);
        s.w.ticks(60);
        const float moved = s.y("Plan1") - start;
        if (c.direction == 0) EXPECT_NEAR(moved, 0, 0.5f);
        else EXPECT_NEAR(moved, c.direction * 4 * Level16::kTapGlide, 5.0f);  // friction takes a fifth a tick
        EXPECT_NEAR(s.y("Plan2") - start / 1.5f, moved / 1.5f, 0.5f) << "the planes glide together";
    }
}

TEST(BonusLevelScroll, TheViewDriftsDownAndBackOnceAtTheStartUntilTouched) {
    SeaWorld s;
    float lowest = 0;
    for (int t = 0; t < 150; ++t) {
        s.w.e.tick();
        lowest = std::min(lowest, s.y("Plan1"));
    }
    EXPECT_LT(lowest, -80.0f) << "it shows that there is more below";
    EXPECT_NEAR(s.y("Plan1"), 0, 0.5f) << "and comes back";
    SeaWorld touched;
    touched.w.ticks(5);
    touched.w.tap(500, 300);  // on the water above the middle, at the surface already
    touched.w.ticks(150);
    EXPECT_NEAR(touched.y("Plan1"), 0, 0.5f) << "a child who touches first is not drifted";
}

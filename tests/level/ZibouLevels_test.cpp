// Zibou peeking out of the snow and among the sheep, and drifting through space.
#include <gtest/gtest.h>

#include "level/ZibouLevels.h"
#include "shell/GameWorld.h"

namespace {
// A snow peek runs from "ON" at 3 to 53, just before "Found" at 54, which is 50 ticks; a sheep's
// runs from 3 to 47, which is 44.
const char* kArt = R"({"symbols":{
  "Cadre_Mask": {}, "FX_Zibou_Complete": {"frames": 20}, "Level_Completed": {},
  "Zibou_Neige": {"frames": 87, "labels": {"OFF": 2, "ON": 3, "Found": 54, "Found_Loop": 70},
                  "hit": {"rect": [-20, -20, 40, 40]}},
  "Zibou_Space": {"frames": 138, "labels": {"Loop": 2, "Found": 105, "FoundLoop": 120}, "hit": {"rect": [-20, -20, 40, 40]}},
  "Level6": {"layers": [{"symbol": "Zibou_Space", "name": "Space_Zibou", "keys": [{"f": 1, "x": 1295, "y": 300}]}]},
  "Level7": {"layers": [
    {"symbol": "Zibou_Neige", "name": "Neige_Zibou_01", "keys": [{"f": 1, "x": 100, "y": 100}]},
    {"symbol": "Zibou_Neige", "name": "Neige_Zibou_02", "keys": [{"f": 1, "x": 200, "y": 100}]},
    {"symbol": "Zibou_Neige", "name": "Neige_Zibou_03", "keys": [{"f": 1, "x": 300, "y": 100}]},
    {"symbol": "Zibou_Neige", "name": "Neige_Zibou_04", "keys": [{"f": 1, "x": 400, "y": 100}]},
    {"symbol": "Zibou_Neige", "name": "Neige_Zibou_05", "keys": [{"f": 1, "x": 500, "y": 100}]}]},
  "Zibou_Sheep": {"frames": 76, "labels": {"OFF": 2, "ON": 3, "Found": 48, "Found_Loop": 60},
                  "hit": {"rect": [-20, -20, 40, 40]}},
  "Level12": {"layers": [
    {"symbol": "Zibou_Sheep", "name": "Sheep_Zibou_01", "keys": [{"f": 1, "x": 100, "y": 100}]},
    {"symbol": "Zibou_Sheep", "name": "Sheep_Zibou_02", "keys": [{"f": 1, "x": 200, "y": 100}]},
    {"symbol": "Zibou_Sheep", "name": "Sheep_Zibou_03", "keys": [{"f": 1, "x": 300, "y": 100}]},
    {"symbol": "Zibou_Sheep", "name": "Sheep_Zibou_04", "keys": [{"f": 1, "x": 400, "y": 100}]},
    {"symbol": "Zibou_Sheep", "name": "Sheep_Zibou_05", "keys": [{"f": 1, "x": 500, "y": 100}]}]}
}})";

struct World : GameWorld {
    TempFolder dir;
    // start waits for the constructor's body because dir, a member, does not exist yet while the
    // GameWorld base is built.
    World() : GameWorld(kArt) { start(dir.path.string()); }
    ~World() {
        // dir is destroyed before the GameWorld base, so the game is let go here, while its folder
        // object still exists; the engine gives up its root first.
        w.e.setRoot(nullptr);
        game.reset();
    }
    // i is a single digit, as the prefix already ends in 0, and any level but 7 means the sheep of
    // level 12. The result of findPath is used unchecked, so that level must be loaded.
    eng::Clip* spot(int i, int level = 7) {
        const char* prefix = level == 7 ? "ContainerMain/Level7/Neige_Zibou_0" : "ContainerMain/Level12/Sheep_Zibou_0";
        return game->findPath(prefix + std::to_string(i))->asClip();
    }
    int completedScreens() const {
        int n = 0;
        for (std::size_t i = 0; i < game->ContainerMain->numChildren(); ++i) n += game->ContainerMain->childAt(i)->isA("Level_Completed");
        return n;
    }
};
}  // namespace

TEST(PeekCycle, ASpotPeeksAfterTheDelayThenRestsVisibleAndTheNextIsDrawn) {
    World z;
    // This scene has no items, so the first numbers are the delay (2000 ms), spot 3, then spot 5.
    for (double r : {0.0, 0.5, 0.9}) z.w.e.random().queue(r);
    z.game->LoadLevel(7);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(z.spot(i)->visible()) << "every spot starts hidden";
    // 2000 ms are 60 ticks, so tick 59 is the last quiet one. Over these tests the draws 0, 0.2,
    // 0.5 and 0.9 pick spots 1, 2, 3 and 5.
    z.w.ticks(59);
    EXPECT_FALSE(z.spot(3)->visible());
    z.w.ticks(1);
    EXPECT_TRUE(z.spot(3)->visible());
    EXPECT_EQ(z.spot(3)->currentLabel(), "ON");
    z.w.ticks(50);  // frame 53: the peek ends unanswered
    EXPECT_EQ(z.spot(3)->currentLabel(), "OFF");
    EXPECT_FALSE(z.spot(3)->isPlaying());
    EXPECT_TRUE(z.spot(3)->visible());
    // The delay is not drawn again: the third number, 0.9, goes straight to spot 5, which comes up
    // after the same 60 ticks, counted from the end of the first peek.
    z.w.ticks(60);
    EXPECT_TRUE(z.spot(5)->visible());
    EXPECT_EQ(z.spot(5)->currentLabel(), "ON");
}

TEST(PeekCycle, TouchingAPeekFindsZibouAndEndsTheCycle) {
    World z;
    for (double r : {0.0, 0.0}) z.w.e.random().queue(r);
    z.game->LoadLevel(7);
    z.w.ticks(70);
    z.w.tap(100, 100);
    EXPECT_EQ(z.spot(1)->currentLabel(), "Found");
    EXPECT_TRUE(z.game->LoadZibou(7));
    // What was left of the peek, 40 ticks, and another wait of 60 fit well within 200, so a cycle
    // still running would have shown a second spot.
    z.w.ticks(200);
    for (int i = 2; i <= 5; ++i) EXPECT_FALSE(z.spot(i)->visible()) << "no further spot is drawn";
}

TEST(PeekCycle, AFindEndsEveryPeekAndTimerWhereverZibouWasFound) {
    // In the snow spot 1 peeks on tick 60 and rests on "OFF" from tick 110, when the timer starts again
    // for spot 2, which peeks from tick 170 to 220; the sheep's peek is six ticks shorter, which leaves
    // both taps below in the same stretches.
    struct Case {
        const char* what;
        int tapAt;  // ticks after the load
    };
    // For the sheep the first peek ends on tick 104, spot 2 comes up on 164 and rests from 208, so
    // 140 still falls in the wait and 180 in the second peek.
    const Case cases[] = {
        {"spot 1 resting while the timer runs", 140},
        {"spot 1 resting while spot 2 peeks", 180},
    };
    for (int level : {7, 12}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", level " + std::to_string(level));
            World z;
            // 2000 ms and spot 1; the meadow then draws its first wolf; spot 2 next.
            z.w.e.random().queue(0.0);
            z.w.e.random().queue(0.0);
            if (level == 12) z.w.e.random().queue(0.5);
            // 0.2 picks spot 2. In the meadow it must come after the wolf's number, or the wolf
            // would take it and the second spot would be left to chance.
            z.w.e.random().queue(0.2);
            z.game->LoadLevel(level);
            z.w.ticks(c.tapAt);
            ASSERT_TRUE(z.spot(1, level)->visible());
            ASSERT_EQ(z.spot(1, level)->currentLabel(), "OFF");
            z.w.tap(100, 100);
            EXPECT_EQ(z.spot(1, level)->currentLabel(), "Found");
            z.w.ticks(600);
            for (int i = 2; i <= 5; ++i) {
                eng::Clip* other = z.spot(i, level);
                EXPECT_FALSE(other->isPlaying()) << "spot " << i << " peeks after the find";
                // Spot 2 has already come up in the second case, so it may be visible as long as
                // it rests.
                if (other->visible()) {
                    EXPECT_EQ(other->currentLabel(), "OFF") << "spot " << i;
                }
                z.w.tap(other->x(), other->y());
            }
            EXPECT_EQ(z.completedScreens(), 1);
            EXPECT_EQ(z.game->LoadZibouCount(), 1) << "Zibou is found once a visit";
        }
    }
}

TEST(SpaceDrift, ZibouDriftsWrapsAndStopsWhenFound) {
    World z;
    for (double r : {0.99, 0.5}) z.w.e.random().queue(r);  // MoveX = 3, MoveY = 0
    z.game->LoadLevel(6);
    auto* lvl = dynamic_cast<Level6*>(z.game->findPath("ContainerMain/Level6"));
    ASSERT_TRUE(lvl);
    EXPECT_EQ(lvl->MoveX, 3);
    EXPECT_EQ(lvl->MoveY, 0);
    auto* zibou = z.game->findPath("ContainerMain/Level6/Space_Zibou");
    // 1295 + 3 makes 1298 on the first tick and 1301 on the second, which sends him to -275. He
    // also turns by 2 a tick, hence the 4.
    z.w.ticks(2);
    EXPECT_FLOAT_EQ(zibou->x(), -275) << "past the right edge it comes back on the left";
    EXPECT_FLOAT_EQ(zibou->rotation(), 4);
    lvl->Delete_Zibou_Move();
    // Five more steps of 3 would have taken him to -260.
    z.w.ticks(5);
    EXPECT_FLOAT_EQ(zibou->x(), -275);
}

TEST(SpaceDrift, ZibouWrapsAtEveryEdge) {
    // Random numbers 0 and 0.99 give a step of -4 and 3 on their axis, 0.5 none.
    struct Case {
        const char* edge;
        double rx, ry;
        float x, y;    // where he stands before the step
        float ax, ay;  // and after it
    };
    // Worked through: 1298 + 3 = 1301 leads to -275, -273 - 4 = -277 to 1300, 898 + 3 = 901 to
    // -200 and -198 - 4 = -202 to 900, while the other axis stays put.
    const Case cases[] = {
        {"right", 0.99, 0.5, 1298, 300, -275, 300}, {"left", 0.0, 0.5, -273, 300, 1300, 300},
        {"bottom", 0.5, 0.99, 500, 898, 500, -200}, {"top", 0.5, 0.0, 500, -198, 500, 900},
        {"inside", 0.99, 0.0, 500, 400, 503, 396},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        World z;
        for (double r : {c.rx, c.ry}) z.w.e.random().queue(r);
        z.game->LoadLevel(6);
        auto* zibou = z.game->findPath("ContainerMain/Level6/Space_Zibou");
        ASSERT_NE(zibou, nullptr);
        zibou->setPosition(c.x, c.y);
        z.w.ticks(1);
        EXPECT_FLOAT_EQ(zibou->x(), c.ax);
        EXPECT_FLOAT_EQ(zibou->y(), c.ay);
    }
}

TEST(SpaceDrift, ZibouStopsDriftingOnceFound) {
    World z;
    for (double r : {0.99, 0.0}) z.w.e.random().queue(r);  // MoveX = 3, MoveY = -4
    z.game->LoadLevel(6);
    auto* zibou = z.game->findPath("ContainerMain/Level6/Space_Zibou");
    ASSERT_NE(zibou, nullptr);
    zibou->setPosition(500, 400);
    z.w.tap(503, 396);  // where the tick that handles the touch has moved him
    ASSERT_TRUE(z.game->LoadZibou(6)) << "found";
    // Read after the tap, since he still moves on the tick that handles it. Unstopped, 60 ticks of
    // 3 and -4 would carry him 180 to the right and 240 up.
    const float x = zibou->x(), y = zibou->y();
    z.w.ticks(60);
    EXPECT_FLOAT_EQ(zibou->x(), x);
    EXPECT_FLOAT_EQ(zibou->y(), y);
}

TEST(LevelCompletion, TwoFingersOnTwoSpotsInOneTickCompleteTheVisitOnce) {
    World z;
    for (double r : {0.5, 0.5}) z.w.e.random().queue(r);  // no drift
    z.game->LoadLevel(6);
    eng::DisplayObject* level = z.game->findPath("ContainerMain/Level6");
    z.game->findPath("ContainerMain/Level6/Space_Zibou")->setPosition(500, 400);
    auto second = z.w.e.create("Zibou_Space");
    second->setPosition(700, 400);
    level->addChild(second);
    // Both touches are handled in the one tick below, so the second spot is touched when the first
    // may already have completed the visit.
    z.w.e.input(eng::Engine::RawKind::Down, 1, 500, 400, true);
    z.w.e.input(eng::Engine::RawKind::Down, 2, 700, 400, false);
    z.w.ticks(1);
    int screens = 0;
    for (std::size_t i = 0; i < z.game->ContainerMain->numChildren(); ++i)
        screens += z.game->ContainerMain->childAt(i)->isA("Level_Completed");
    EXPECT_EQ(screens, 1);
    EXPECT_EQ(z.game->LoadZibouCount(), 1);
    // The next visit of the level can be completed again.
    z.game->LoadLevel(6);
    // Both queued numbers went to the first load, so he may drift this time; a step of 4 leaves
    // him well within the 20 either side that his hit box covers.
    z.game->findPath("ContainerMain/Level6/Space_Zibou")->setPosition(500, 400);
    z.w.e.input(eng::Engine::RawKind::Up, 1, 500, 400, true);
    z.w.e.input(eng::Engine::RawKind::Up, 2, 700, 400, false);
    z.w.tap(500, 400);
    EXPECT_NE(z.game->findPath("ContainerMain/Level_Completed"), nullptr);
    EXPECT_EQ(z.game->LoadZibouCount(), 2);
}

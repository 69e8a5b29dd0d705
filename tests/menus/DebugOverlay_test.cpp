// The developer overlay: on top of every layer, its frame rate text, and its two buttons that mark
// the game as solved.
#include <gtest/gtest.h>

#include "menus/Debug.h"
#include "menus/ScreenWorld.h"

namespace {
// A clock the test moves by hand, standing in for the wall clock of play.
double gClockMs = 0;
double testClock() { return gClockMs; }

std::string fpsText(const ScreenWorld& g) {
    eng::DisplayObject* t = g.game->ContainerDebug->childByName("fps");
    return t && t->kind() == eng::NodeKind::Text ? static_cast<eng::TextField*>(t)->text() : "<none>";
}
}  // namespace

TEST(DebugOverlay, ItIsStackedAboveEveryLayerOnlyWhenAsked) {
    ScreenWorld g;
    EXPECT_EQ(g.game->numChildren(), 5u) << "a normal run has no overlay";
    EXPECT_EQ(g.game->ContainerDebug->parent(), nullptr);
    g.game->ShowDebugOverlay();
    g.game->ShowDebugOverlay();
    ASSERT_EQ(g.game->numChildren(), 6u);
    EXPECT_EQ(g.game->childAt(5), g.game->ContainerDebug.get());
    ASSERT_NE(g.game->findPath("ContainerDebug/Debug"), nullptr);
    g.w.ticks(1);
    EXPECT_EQ(fpsText(g), "") << "the text stands beside the overlay, empty";
    g.game->LoadPopUp("PopUpQuit");
    g.w.ticks(25);
    // The pop-up's zone covers the stage, yet the overlay's buttons, drawn above it, take the tap.
    g.w.tap(560, 30);
    EXPECT_TRUE(g.game->LoadZibou(7));
}

TEST(DebugOverlay, TheRateIsShownFromTheFirstTickMoreThanHalfASecondOnTruncatedToOneDecimal) {
    struct Case {
        double msPerTick;
        int firstFilled;  // ticks after frame 1
        const char* text;
    };
    const Case cases[] = {
        {1000.0 / 30, 16, "FPS: 30.0"},  // 15 ticks make exactly half a second: not more
        {1000.0 / 29.97, 15, "FPS: 29.9"},
        {20, 26, "FPS: 50.0"},
        {250, 3, "FPS: 4.0"},
    };
    for (const Case& c : cases) {
        ScreenWorld g;
        gClockMs = 1000;
        g.game->ShowDebugOverlay(testClock);
        for (int tick = 1; tick < c.firstFilled; ++tick) {
            gClockMs += c.msPerTick;
            g.w.ticks(1);
            ASSERT_EQ(fpsText(g), "") << c.text << ", tick " << tick;
        }
        gClockMs += c.msPerTick;
        g.w.ticks(1);
        EXPECT_EQ(fpsText(g), c.text);
    }
    EXPECT_EQ(Debug::FpsText(29.97), "FPS: 29.9");
    EXPECT_EQ(Debug::FpsText(7.04), "FPS: 7.0");
}

TEST(DebugOverlay, WithoutAClockItCountsAgainstTheEnginesOwn) {
    ScreenWorld g;
    g.game->ShowDebugOverlay();
    g.w.ticks(15);
    EXPECT_EQ(fpsText(g), "");
    g.w.ticks(1);
    EXPECT_EQ(fpsText(g), "FPS: 30.0");
}

TEST(DebugOverlay, AllZibousSolvesTheFifteenLevelsAndOpensTheBonusButton) {
    ScreenWorld g;
    g.game->ShowDebugOverlay();
    g.w.ticks(1);
    g.w.tap(560, 30);
    // Written to the store, not only in memory; the bonus level's entry and the count are left alone.
    GameWorld reopened;
    reopened.start(g.dir.path.string());
    for (int n = 1; n <= 15; ++n) EXPECT_TRUE(reopened.game->LoadZibou(n)) << n;
    EXPECT_FALSE(reopened.game->LoadData(16, 0));
    EXPECT_EQ(reopened.game->LoadZibouCount(), 0);
    EXPECT_FALSE(reopened.game->LoadBonusCoeur(3));

    g.game->LoadMenuSelection();
    g.w.ticks(2);
    EXPECT_EQ(g.game->findPath("ContainerMain/MenuSelection/Bt_Level3/Zibou")->asClip()->currentFrame(), 2);
    auto* count = g.game->findPath("ContainerMain/MenuSelection/ZibouCount");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(static_cast<eng::TextField*>(count)->text(), "15/15");
    EXPECT_TRUE(g.game->findPath("ContainerMain/MenuSelection/Bt_Level_Bonus")->visible());
    g.w.tap(800, 600);
    g.w.ticks(40);
    EXPECT_EQ(g.loads("Level16"), 1) << "and the bonus level opens";
}

TEST(DebugOverlay, AllBonusFindsEveryItemAndTheMainMenuShowsItsGoldFrameNextTime) {
    ScreenWorld g;
    g.game->LoadMenuMain();
    g.w.ticks(2);
    EXPECT_FALSE(g.game->findPath("ContainerMain/MenuMain/cadre_Gold")->visible());
    g.game->ShowDebugOverlay();
    g.w.ticks(1);
    g.w.tap(612, 30);
    for (int n = 1; n <= 15; ++n) {
        EXPECT_TRUE(g.game->LoadBonusCoeur(n) && g.game->LoadBonusTrefle(n) && g.game->LoadBonusClef(n)) << n;
        EXPECT_FALSE(g.game->LoadZibou(n));
    }
    EXPECT_FALSE(g.game->findPath("ContainerMain/MenuMain/cadre_Gold")->visible()) << "computed once, at frame 1";
    g.game->LoadMenuMain();
    g.w.ticks(2);
    EXPECT_TRUE(g.game->findPath("ContainerMain/MenuMain/cadre_Gold")->visible());
}

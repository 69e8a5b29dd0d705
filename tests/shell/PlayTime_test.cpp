// The play time: counted only while the game is in front, it lets the level being played finish,
// then the level selection shows Zibou asleep and no level opens until a grown-up passes the gate,
// which starts the time afresh; a restart within ten minutes goes on counting.
#include <gtest/gtest.h>

#include "menus/ParentalControl.h"
#include "menus/ScreenWorld.h"

namespace {

constexpr int kTicksPerMinute = 30 * 60;

struct PlayWorld : GameWorld {
    std::string folder;
    explicit PlayWorld(const std::string& dir, double wall) : GameWorld(kScreensArt), folder(dir) {
        platform.wall = wall;
        start(dir, "en", 3);
    }
    void minutes(double m) { w.ticks(static_cast<int>(m * kTicksPerMinute)); }
    std::string screen() const {
        for (const auto& c : game->ContainerMain->children())
            if (c->isA("Level") || c->isA("MenuSelection") || c->isA("MenuMain")) return c->className();
        return "<none>";
    }
    bool asleep() const {
        for (const auto& c : game->ContainerMain->children())
            if (c->isA("Menu_Sleep")) return true;
        return false;
    }
    ParentalControl* gate() const {
        return game->ContainerPopUp->numChildren() ? dynamic_cast<ParentalControl*>(game->ContainerPopUp->childAt(0)) : nullptr;
    }
};

}  // namespace

TEST(PlayTime, CountsOnlyWhileShownAndThenTheNextLevelWaitsForAGrownUp) {
    TempFolder d;
    PlayWorld p(d.path.string(), 1.8e9);
    EXPECT_EQ(p.game->LoadPlayTime(), 0) << "off by default";
    p.minutes(12);
    EXPECT_FALSE(p.game->PlayTimeUp()) << "with no limit, nothing ends";
    p.game->SavePlayTime(10);
    p.minutes(9);
    p.w.e.deactivate();
    p.minutes(5);  // in the background
    p.w.e.activate();
    p.minutes(0.98);
    EXPECT_FALSE(p.game->PlayTimeUp());
    EXPECT_EQ(p.screen(), "Level3") << "the level being played goes on";
    p.minutes(0.03);
    EXPECT_TRUE(p.game->PlayTimeUp());
    EXPECT_EQ(p.screen(), "Level3") << "time's end does not take the level away";

    // The next level (or the same again) is not opened: the level selection comes, with Zibou asleep.
    p.game->LoadTransitionToNextLevel(4);
    p.w.ticks(40);
    EXPECT_EQ(p.screen(), "MenuSelection");
    ASSERT_TRUE(p.asleep());
    p.w.ticks(30);
    EXPECT_GE(std::count_if(p.w.audio.played.begin(), p.w.audio.played.end(),
                            [](const eng::RecordingAudio::Entry& e) { return e.path.find("Sound/Yawn_") == 0; }),
              1);
    p.w.tap(200, 200);  // where level 3's button stands, under the sleeping Zibou
    p.w.ticks(40);
    EXPECT_EQ(p.screen(), "MenuSelection") << "no level opens";
    p.game->LoadTransitionToLevel(200, 200, 3);
    p.w.ticks(40);
    EXPECT_EQ(p.screen(), "MenuSelection");
    EXPECT_TRUE(p.asleep());

    // A grown-up: the button opens the gate; closing it unanswered leaves Zibou asleep.
    p.w.tap(930, 672);
    p.w.ticks(25);
    ASSERT_NE(p.gate(), nullptr);
    p.game->ClearPopUpContainer();
    EXPECT_TRUE(p.asleep());
    p.w.tap(930, 672);
    p.w.ticks(25);
    ASSERT_NE(p.gate(), nullptr);
    p.gate()->ParentalControlSuccess();
    EXPECT_FALSE(p.asleep());
    EXPECT_FALSE(p.game->PlayTimeUp());
    EXPECT_EQ(p.game->PlayedMs(), 0) << "the gate starts the time afresh";
    p.game->LoadTransitionToLevel(200, 200, 3);
    p.w.ticks(40);
    EXPECT_EQ(p.screen(), "Level3");
}

TEST(PlayTime, ARestartWithinTenMinutesGoesOnCounting) {
    struct Case {
        const char* why;
        double breakSeconds;
        bool keeps;
    };
    const std::vector<Case> cases = {
        {"a quick restart", 60, true},
        {"just within ten minutes", 600, true},
        {"a longer break", 601, false},
        {"a clock set back", -30, false},
    };
    for (const Case& c : cases) {
        TempFolder d;
        const double t0 = 1.8e9;
        {
            PlayWorld p(d.path.string(), t0);
            p.game->SavePlayTime(20);
            p.minutes(6);
            p.platform.wall = t0 + 360;
            p.w.e.deactivate();  // the window goes, and the time played with it
        }
        PlayWorld p(d.path.string(), t0 + 360 + c.breakSeconds);
        EXPECT_EQ(p.game->LoadPlayTime(), 20) << c.why;
        if (c.keeps) EXPECT_NEAR(p.game->PlayedMs(), 6 * 60000.0, 100) << c.why;
        else EXPECT_EQ(p.game->PlayedMs(), 0) << c.why;
    }
    // A run that ends without going to the background loses at most the last few seconds.
    TempFolder d;
    {
        PlayWorld p(d.path.string(), 1.8e9);
        p.game->SavePlayTime(10);
        p.minutes(9.5);
    }
    PlayWorld p(d.path.string(), 1.8e9 + 5);
    EXPECT_GE(p.game->PlayedMs(), 9.5 * 60000.0 - Game::kSavePlayTimeEveryMs);
    p.minutes(0.5);
    EXPECT_TRUE(p.game->PlayTimeUp()) << "the time after the restart adds to the time before";
}

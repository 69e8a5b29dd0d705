// The root's layers, keys, lifecycle and celebrations.
#include <gtest/gtest.h>

#include "menus/ScreenWorld.h"
#include "shell/GameWorld.h"
#include "shell/Transitions.h"

TEST(GameFlow, StartStacksFiveLayersAndShowsTheLogoWithItsMusic) {
    TempFolder d;
    GameWorld g;
    g.start(d.path.string());
    ASSERT_EQ(g.game->numChildren(), 5u);
    const char* names[] = {"ContainerMain", "ContainerInterface", "ContainerTransition", "ContainerPopUp", "ContainerMask"};
    // The child index is the stacking order, so comparing names position by position pins which
    // layer lies over which: pop-ups sit above transitions, and the mask sits above both.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(g.game->childAt(i)->name(), names[i]);
    EXPECT_NE(g.game->findPath("ContainerMain/Logo"), nullptr);
    EXPECT_EQ(g.game->ContainerMask->numChildren(), 1u);
    EXPECT_EQ(g.w.played(), (std::vector<std::string>{"Music/Logo.mp3"}));
}

TEST(GameFlow, LogoHandsOverAtFrame109AndAPressSkipsToItsEnd) {
    for (bool press : {false, true}) {
        TempFolder d;
        GameWorld g;
        g.start(d.path.string());
        // The logo starts on frame 1, so 108 ticks bring it to frame 109.
        int ticks = 108;
        if (press) {
            g.w.tap(500, 400);  // two ticks; the press lands on frame 3 and jumps to frame 90
            // From frame 90 to 109 is 19 steps; one of them is already spent by the time the tap
            // returns, which leaves 18.
            ticks = 109 - 90 - 1;
        }
        // Stopping one tick short and then taking the last one alone pins the exact frame: a
        // hand-over one tick early fails the first check, one tick late fails the second.
        g.w.ticks(ticks - 1);
        EXPECT_NE(g.game->findPath("ContainerMain/Logo"), nullptr) << press;
        g.w.ticks(1);
        EXPECT_NE(g.game->findPath("ContainerMain/MenuMain"), nullptr) << press;
        EXPECT_EQ(g.w.played().back(), "Music/Theme_Main.mp3");
    }
}

TEST(GameFlow, BackKeyOpensTheQuitPopUpCentredAndReplacesAnOpenOne) {
    TempFolder d;
    GameWorld g;
    g.start(d.path.string());
    g.w.e.key(eng::Key::Back);
    EXPECT_FALSE(g.platform.quitAsked) << "the back key's default is cancelled";
    ASSERT_EQ(g.game->ContainerPopUp->numChildren(), 1u);
    // Holding a shared pointer keeps the first pop-up alive after it is replaced, so disposed()
    // can still be asked of it and its address cannot be reused by the second one.
    auto first = g.game->ContainerPopUp->childAt(0)->shared_from_this();
    // The centre of the 1024 by 768 stage, which is the size of the logo's hit area in the fixture
    // art.
    EXPECT_FLOAT_EQ(first->x(), 512);
    EXPECT_FLOAT_EQ(first->y(), 384);
    EXPECT_FLOAT_EQ(first->scaleX(), 1.1f);
    g.w.ticks(30);
    EXPECT_NEAR(first->scaleX(), 1.0f, 1e-4);
    // The first pop-up has settled at scale 1 by now, so finding 1.1 again below shows that a new
    // one was opened rather than the old one kept.
    g.w.e.key(eng::Key::Back);
    ASSERT_EQ(g.game->ContainerPopUp->numChildren(), 1u);
    EXPECT_NE(g.game->ContainerPopUp->childAt(0), first.get());
    EXPECT_TRUE(first->disposed());
    EXPECT_FLOAT_EQ(g.game->ContainerPopUp->childAt(0)->scaleX(), 1.1f);
}

TEST(GameFlow, OtherKeysStopAllSoundAndLifecycleSetsTheVolume) {
    TempFolder d;
    GameWorld g;
    g.start(d.path.string());
    g.w.e.key(eng::Key::Menu);
    g.w.e.key(eng::Key::Search);
    EXPECT_EQ(g.w.audio.stops, 2);
    g.w.e.deactivate();
    EXPECT_FLOAT_EQ(g.w.audio.volume, 0.0f);
    g.w.e.activate();
    EXPECT_FLOAT_EQ(g.w.audio.volume, 1.0f);
    EXPECT_TRUE(g.platform.awake);
}

TEST(GameFlow, LoadLevelPlacesItsDisplayAndSoundsAndRejectsUnknownLevels) {
    TempFolder d;
    GameWorld g;
    g.start(d.path.string());
    g.game->LoadLevel(3);
    EXPECT_EQ(g.game->NumCurrentLevel, 3);
    EXPECT_NE(g.game->findPath("ContainerMain/Level3"), nullptr);
    EXPECT_NE(g.game->findPath("ContainerInterface/GUI_Level"), nullptr);
    auto p = g.w.played();
    // Guards the size() - 2 index below, which would wrap around on a shorter list. Just the last
    // two entries are compared, because the logo's music was played before them.
    ASSERT_GE(p.size(), 2u);
    EXPECT_EQ(p[p.size() - 2], "Music/Jingle_Level_Start.mp3");
    EXPECT_EQ(p.back(), "Ambiance/Amb_3.mp3");
    // 0 and 17 lie just outside the level numbers 1 to 16, where 16 is the bonus level.
    g.game->LoadLevel(0);
    g.game->LoadLevel(17);
    g.game->LoadPopUp("PopUpNowhere");
    EXPECT_NE(g.game->findPath("ContainerMain/Level3"), nullptr) << "bad numbers do nothing";
}

TEST(GameFlow, BonusFindMarksTheIconAtOneAndAHalf) {
    TempFolder d;
    GameWorld g;
    g.start(d.path.string());
    g.game->LoadLevel(3);
    // The third argument picks the icon: 2 marks BonusTrefle, the second icon of GUI_Level, while
    // BonusCoeur must stay on frame 1. The icon's art stops on both of its frames, so its frame
    // number changes only when it is told to.
    g.game->BonusComplete(100, 100, 2);
    g.w.ticks(30);
    auto* icon = g.game->findPath("ContainerInterface/GUI_Level/BonusTrefle")->asClip();
    EXPECT_EQ(icon->currentFrame(), 2);
    EXPECT_NEAR(icon->scaleX(), 1.5f, 1e-4);
    EXPECT_EQ(g.game->findPath("ContainerInterface/GUI_Level/BonusCoeur")->asClip()->currentFrame(), 1);
    EXPECT_EQ(g.w.played().back(), "Music/Jingle_Bonus_Found.mp3");
}

TEST(GameFlow, LevelCompleteRemovesTheDisplayAndItsEffectRemovesItselfOnFrame16) {
    TempFolder d;
    GameWorld g;
    g.start(d.path.string());
    g.game->LoadLevel(3);
    g.game->LevelComplete(300, 200);
    EXPECT_EQ(g.game->ContainerInterface->numChildren(), 0u);
    EXPECT_NE(g.game->findPath("ContainerMain/Level_Completed"), nullptr);
    EXPECT_NE(g.game->findPath("ContainerMain/FX_Zibou_Complete"), nullptr);
    // 15 ticks take the effect from frame 1 to 16. Its art has 20 frames, so it is gone before its
    // timeline runs out.
    g.w.ticks(15);
    EXPECT_EQ(g.game->findPath("ContainerMain/FX_Zibou_Complete"), nullptr);
}

TEST(GameFlow, RepeatedTapsWhileATransitionPlaysLoadTheLevelOnce) {
    struct Case {
        const char* what;
        int taps;
    };
    for (const Case c : {Case{"level button", 2}, Case{"level button", 3}, Case{"next", 2}, Case{"next", 3},
                         Case{"replay", 3}}) {
        ScreenWorld g;
        const std::string what = c.what;
        float x = 200, y = 200;
        std::string level = "Level3";
        if (what == "level button") {
            g.game->LoadMenuSelection();
            g.w.ticks(2);
        } else {
            g.game->LevelComplete(100, 100);
            g.w.ticks(52);
            // The conditional binds tighter than the comma, so x depends on the button while y
            // becomes 550 for both.
            x = what == "next" ? 670 : 350, y = 550;
            if (what == "next") level = "Level4";
        }
        // Counted before the taps, so that loads made while setting up the screen do not enter the
        // result.
        const int before = g.loads(level);
        for (int i = 0; i < c.taps; ++i) g.w.tap(x, y);  // two ticks each, all before frame 10
        g.w.ticks(60);
        EXPECT_EQ(g.loads(level) - before, 1) << c.taps << " taps on " << what;
        EXPECT_EQ(g.game->ContainerTransition->numChildren(), 0u);
        // Once the transition has swapped the screen, the new screen's controls lead on again.
        g.game->LoadTransitionToMenuSelection();
        EXPECT_EQ(g.game->ContainerTransition->numChildren(), 1u) << what;
    }
}

TEST(GameFlow, ASecondTransitionWaitsOnlyUntilTheFirstHasSwappedTheScreen) {
    ScreenWorld g;
    g.game->LoadTransitionToLevel(0, 0, 4);
    // From frame 1, nine ticks stop one frame short of the swap, the last moment at which another
    // request must be refused.
    g.w.ticks(9);  // LevelTransition on frame 10
    g.game->LoadTransitionToMenuSelection();
    g.game->LoadTransitionToNextLevel(5);
    EXPECT_EQ(g.game->ContainerTransition->numChildren(), 1u);
    g.w.ticks(1);
    EXPECT_NE(g.game->findPath("ContainerMain/Level4"), nullptr);
    g.game->LoadTransitionToNextLevel(5);
    EXPECT_EQ(g.game->ContainerTransition->numChildren(), 2u) << "the first still plays out over the new level";
}

TEST(GameFlow, TheBonusLevelOpensOnlyWhenZibouIsFoundInAllFifteenLevels) {
    // 14 and 15 sit on either side of the threshold, and 0 covers a fresh store. Both ways into
    // level 16 are tried, since each has to keep the bonus level shut by itself.
    for (int solved : {0, 14, 15}) {
        for (bool next : {false, true}) {
            ScreenWorld g;
            for (int n = 1; n <= solved; ++n) g.game->SaveZibou(n, true);
            if (next) g.game->LoadTransitionToNextLevel(16);
            else g.game->LoadTransitionToLevel(100, 100, 16);
            g.w.ticks(40);
            EXPECT_EQ(g.loads("Level16"), solved == 15 ? 1 : 0) << solved << " solved, next " << next;
            EXPECT_EQ(g.logged("le niveau bonus est encore fermé"), solved < 15) << solved;
        }
    }
}

TEST(GameFlow, ATransitionWaitsUnseenForItsLevelsDataAndGivesWayToTheNextOneAsked) {
    // From a level button, from the completion screen's next button, and the same level asked again.
    for (const char* how : {"level button", "next", "again"}) {
        ScreenWorld g;
        bool ready = false;
        std::vector<int> asked;
        // Both variables are captured by reference, so setting ready later changes the answer
        // given to a transition that is already waiting.
        g.game->LevelDataReady = [&](int n) {
            asked.push_back(n);
            return ready;
        };
        if (std::string(how) == "next") g.game->LoadTransitionToNextLevel(4);
        else g.game->LoadTransitionToLevel(0, 0, 4);
        g.w.ticks(40);
        ASSERT_EQ(g.game->ContainerTransition->numChildren(), 1u) << how;
        eng::DisplayObject* waiting = g.game->ContainerTransition->childAt(0);
        EXPECT_FALSE(waiting->visible()) << how;
        EXPECT_EQ(waiting->asClip()->currentFrame(), 1) << how;
        EXPECT_EQ(g.loads("Level4"), 0) << how;
        EXPECT_EQ(g.game->LevelWaitedFor(), 4) << how;
        // A waiting transition stays in its container but does not count as pending, which is why
        // the requests further down are accepted instead of being ignored like those made while
        // one plays.
        EXPECT_FALSE(g.game->TransitionPending()) << how;
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.back(), 4);

        if (std::string(how) == "again") {
            // Asked again, it starts afresh when the data comes.
            g.game->LoadTransitionToLevel(0, 0, 4);
            // Still one child: asking for the same level again does not stack a second transition
            // beside the waiting one.
            ASSERT_EQ(g.game->ContainerTransition->numChildren(), 1u);
            ready = true;
            // The swap comes ten ticks after the start, so twelve are enough to load the level
            // while the transition is still there to be checked for visibility.
            g.w.ticks(12);
            EXPECT_TRUE(g.game->ContainerTransition->childAt(0)->visible());
            EXPECT_EQ(g.loads("Level4"), 1);
            continue;
        }
        // The way home still leads home, and the waiting one is dropped.
        g.game->LoadTransitionToMenuSelection();
        ASSERT_EQ(g.game->ContainerTransition->numChildren(), 1u) << how;
        EXPECT_EQ(g.game->ContainerTransition->childAt(0)->className(), "MenuSelectionTransition");
        EXPECT_EQ(g.game->LevelWaitedFor(), 0);
        // The data arrives after the waiting transition was dropped. Had it survived, it would now
        // start and load Level4 within these 40 ticks.
        ready = true;
        g.w.ticks(40);
        EXPECT_EQ(g.loads("MenuSelection"), 1) << how;
        EXPECT_EQ(g.loads("Level4"), 0) << how;
    }
}

TEST(GameFlow, WithItsDataAtHandALevelTransitionPlaysAtOnce) {
    ScreenWorld g;
    g.game->LevelDataReady = [](int) { return true; };
    g.game->LoadTransitionToLevel(0, 0, 4);
    // Ten ticks from frame 1 reach the swap with none to spare, so even a single tick spent
    // waiting for the data would fail the check.
    g.w.ticks(10);  // swaps on frame 11
    EXPECT_EQ(g.loads("Level4"), 1);
}

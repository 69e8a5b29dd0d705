// The root's layers, keys, lifecycle and celebrations.
#include <gtest/gtest.h>

#include "shell/GameWorld.h"

TEST(GameFlow, StartStacksFiveLayersAndShowsTheLogoWithItsMusic) {
    TempFolder d;
    GameWorld g;
    g.start(d.path.string());
    ASSERT_EQ(g.game->numChildren(), 5u);
    const char* names[] = {"ContainerMain", "ContainerInterface", "ContainerTransition", "ContainerPopUp", "ContainerMask"};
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
        int ticks = 108;
        if (press) {
            g.w.tap(500, 400);  // two ticks; the press lands on frame 3 and jumps to frame 90
            ticks = 109 - 90 - 1;
        }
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
    auto first = g.game->ContainerPopUp->childAt(0)->shared_from_this();
    EXPECT_FLOAT_EQ(first->x(), 512);
    EXPECT_FLOAT_EQ(first->y(), 384);
    EXPECT_FLOAT_EQ(first->scaleX(), 1.1f);
    g.w.ticks(30);
    EXPECT_NEAR(first->scaleX(), 1.0f, 1e-4);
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
    ASSERT_GE(p.size(), 2u);
    EXPECT_EQ(p[p.size() - 2], "Music/Jingle_Level_Start.mp3");
    EXPECT_EQ(p.back(), "Ambiance/Amb_3.mp3");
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
    g.w.ticks(15);
    EXPECT_EQ(g.game->findPath("ContainerMain/FX_Zibou_Complete"), nullptr);
}

// The level-complete screens: the reveals read from the record, and the buttons that lead on.
#include <gtest/gtest.h>

#include <functional>

#include "menus/LevelCompleted.h"
#include "menus/ScreenWorld.h"
#include "shell/Transitions.h"

namespace {
// Gives null both for a null screen and for a name that is not there, so a caller can ASSERT on
// the one result.
eng::Clip* child(eng::DisplayObject* screen, const char* name) {
    eng::DisplayObject* c = screen ? screen->childByName(name) : nullptr;
    return c ? c->asClip() : nullptr;
}

// Looks at direct children only and returns the first in child order whose class matches, whatever
// its instance name. The screen itself must not be null here, unlike in child().
eng::Clip* childOfClass(eng::DisplayObject* screen, const char* cls) {
    for (auto& c : screen->children())
        if (c->isA(cls)) return c->asClip();
    return nullptr;
}

// Keeps the order of play, so comparing the result with a list checks the sequence as well as the
// set. Clicks and other sounds after the mark are filtered out, and a mark equal to the size gives
// an empty list.
std::vector<std::string> dingsSince(const ScreenWorld& g, std::size_t from) {
    std::vector<std::string> out;
    auto all = g.w.played();
    for (std::size_t i = from; i < all.size(); ++i)
        if (all[i].find("Ding_") != std::string::npos) out.push_back(all[i]);
    return out;
}

// Loads level n and finds Zibou there; returns the screen laid over it.
eng::Clip* complete(ScreenWorld& g, int level) {
    // The completion call needs the level loaded first. It lays the screen at once, on frame 1, so
    // n ticks later the playhead stands on frame n + 1 until a reveal jumps ahead.
    g.game->LoadLevel(level);
    // Level 16 is the bonus level: it has its own completion call and its own screen, found under
    // another name.
    if (level == 16) g.game->LevelBonusComplete(200, 200);
    else g.game->LevelComplete(200, 200);
    return g.game->findPath(level == 16 ? "ContainerMain/Level_Bonus_Completed" : "ContainerMain/Level_Completed")->asClip();
}
}  // namespace

TEST(LevelCompleted, RevealsTheLevelsHeldItemsWithTheirDingsAndJumpsOverTheOthers) {
    struct Case {
        bool heart, clover, key;
        std::vector<std::string> dings;
        int frameAfter31;  // where the playhead stands once frame 31's turn has run
    };
    // The turns come at frame 31 for the heart, 36 for the clover and 41 for the key, with 46 past
    // them all. Frame 31 goes straight to the first held item's turn: clover alone gives 36,
    // nothing held gives 46. The dings follow that same order, not their numbers.
    const Case cases[] = {
        {false, false, false, {}, 46},
        {true, true, true, {"Sound/Ding_12.mp3", "Sound/Ding_11.mp3", "Sound/Ding_13.mp3"}, 31},
        {false, true, false, {"Sound/Ding_11.mp3"}, 36},
        {true, false, true, {"Sound/Ding_12.mp3", "Sound/Ding_13.mp3"}, 31},
        {false, false, true, {"Sound/Ding_13.mp3"}, 41},
    };
    for (const Case& c : cases) {
        ScreenWorld g;
        // Found in earlier visits; another level's finds must not show.
        g.game->SaveBonusCoeur(3, c.heart);
        g.game->SaveBonusTrefle(3, c.clover);
        g.game->SaveBonusClef(3, c.key);
        g.game->SaveBonusCoeur(4, true);
        g.game->SaveBonusTrefle(4, true);
        g.game->SaveBonusClef(4, true);
        // Marked before the screen is laid, so that any ding it plays from its first frame on is
        // counted.
        const std::size_t before = g.w.audio.played.size();
        eng::Clip* screen = complete(g, 3);
        g.w.ticks(30);
        EXPECT_EQ(screen->currentFrame(), c.frameAfter31);
        // 21 ticks take the playhead from frame 31 to 52 when nothing is jumped, and sooner
        // otherwise. The other 50 outlast the 1.5 s tween, 45 ticks at 30 a second, so the scales
        // below are read at rest.
        g.w.ticks(21 + 50);
        EXPECT_EQ(screen->currentFrame(), 52);
        EXPECT_FALSE(screen->isPlaying());
        EXPECT_EQ(dingsSince(g, before), c.dings);
        const std::pair<const char*, bool> icons[] = {{"BonusCoeur", c.heart}, {"BonusTrefle", c.clover}, {"BonusClef", c.key}};
        for (auto& [name, held] : icons) {
            eng::Clip* icon = child(screen, name);
            ASSERT_NE(icon, nullptr);
            // Frame 2 is the found picture and frame 1 the empty one. An item that was jumped over
            // must also keep its scale of 1, which shows that no tween touched it.
            EXPECT_EQ(icon->currentFrame(), held ? 2 : 1) << name;
            EXPECT_NEAR(icon->scaleX(), held ? 3.0f : 1.0f, 1e-3) << name;
            EXPECT_NEAR(icon->scaleY(), held ? 3.0f : 1.0f, 1e-3) << name;
        }
    }
}

TEST(LevelCompleted, ARevealSpringsFromSixToThree) {
    ScreenWorld g;
    g.game->SaveBonusCoeur(3, true);
    eng::Clip* screen = complete(g, 3);
    g.w.ticks(30);  // frame 31, whose tween has made its first step
    eng::Clip* heart = child(screen, "BonusCoeur");
    // Both bounds are strict: still at 6 would mean the tween has not stepped yet, already at 3
    // that it was set without one.
    EXPECT_GT(heart->scaleX(), 3.0f);
    EXPECT_LT(heart->scaleX(), 6.0f);
    float lowest = heart->scaleX();
    // 45 ticks are the 1.5 s of the tween at 30 ticks a second. The lowest value is kept along the
    // way because the dip under 3 is gone again by the end.
    for (int i = 0; i < 45; ++i) {
        g.w.ticks(1);
        lowest = std::min(lowest, heart->scaleX());
    }
    EXPECT_LT(lowest, 3.0f) << "an elastic ease overshoots its end";
    EXPECT_NEAR(heart->scaleX(), 3.0f, 1e-3) << "1.5 s on";
    EXPECT_NEAR(heart->scaleY(), 3.0f, 1e-3);
}

TEST(LevelCompleted, EachRevealReadsTheRecordWhenItsFrameComes) {
    ScreenWorld g;
    eng::Clip* screen = complete(g, 3);
    // Frame 21, ten frames ahead of the first reveal. With only the key saved by then, frame 31
    // jumps to 41 and shows it; a record read when the screen was laid would leave the icon on
    // frame 1.
    g.w.ticks(20);
    g.game->SaveBonusClef(3, true);  // found after the screen was laid, before its turn
    g.w.ticks(40);
    EXPECT_EQ(child(screen, "BonusClef")->currentFrame(), 2);
    EXPECT_EQ(child(screen, "BonusCoeur")->currentFrame(), 1);
}

TEST(LevelCompleted, TheNextLevelButtonLoadsTheNextLevelAndIsNeverShownFromLevel15On) {
    // 14 is the last level with a next button and 15 the first without; 3 stands for the ordinary
    // ones.
    for (int level : {3, 14, 15}) {
        ScreenWorld g;
        eng::Clip* screen = complete(g, level);
        eng::Clip* next = child(screen, "BT_NextLevel");
        ASSERT_NE(next, nullptr);
        // The counter follows ticks, not the playhead: with no item held, the 31st check already
        // finds the screen on frame 46, and the later ones run on after it has stopped at 52.
        for (int frame = 1; frame <= 52; ++frame) {
            ASSERT_EQ(next->visible(), level < 15) << "frame " << frame << ", level " << level;
            g.w.ticks(1);
        }
        const std::size_t before = g.w.audio.played.size();
        g.w.tap(670, 550);
        // The child count is checked first because the container is empty when the press is
        // refused. The cast also gives null for a transition of another class, so null covers
        // both.
        auto* t = g.game->ContainerTransition->numChildren()
                      ? dynamic_cast<NextLevelTransition*>(g.game->ContainerTransition->childAt(0))
                      : nullptr;
        if (level == 15) {
            EXPECT_EQ(t, nullptr) << "a hidden button takes no press";
            EXPECT_EQ(g.w.audio.played.size(), before);
            continue;
        }
        ASSERT_NE(t, nullptr) << level;
        EXPECT_EQ(t->Level, level + 1);
        EXPECT_EQ(g.w.played()[before], "Sound/Menu_Button_Click.mp3");
    }
}

TEST(LevelCompleted, FromLevel15OnTheTwoButtonsLeftCloseUpAroundTheMiddle) {
    // The fixture's row is 352, 512 and 672; replay pops in as it goes (an animated layer), level
    // selection stands still (a single key).
    struct Case {
        int level;
        float replayX, selectionX;
    };
    // With the third button gone, the other two move right by 80, half the spacing of 160: 352
    // becomes 432 and 512 becomes 592, whose middle is 512, the centre of the old row.
    for (const Case& c : {Case{14, 352, 512}, Case{15, 432, 592}}) {
        ScreenWorld g;
        eng::Clip* screen = complete(g, c.level);
        eng::Clip* replay = childOfClass(screen, "Bt_ReloadCurrentLevel");
        eng::Clip* selection = childOfClass(screen, "Bt_ToMenuSelection2");
        ASSERT_TRUE(replay && selection);
        // Checked at each step rather than once at the end, so a button that starts in its old
        // place, or is put back there by the animation, fails too.
        for (int frame = 1; frame <= 52; ++frame) {
            ASSERT_FLOAT_EQ(replay->x(), c.replayX) << "frame " << frame << ", level " << c.level;
            ASSERT_FLOAT_EQ(selection->x(), c.selectionX) << "frame " << frame << ", level " << c.level;
            g.w.ticks(1);
        }
        EXPECT_GT(replay->scaleX(), 0.99f) << "the art still pops it in";
        g.w.tap(c.replayX, 550);
        ASSERT_EQ(g.game->ContainerTransition->numChildren(), 1u) << c.level;
        auto* t = dynamic_cast<LevelTransition*>(g.game->ContainerTransition->childAt(0));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Level, c.level);
        EXPECT_FLOAT_EQ(t->x(), c.replayX) << "the transition opens at the button where it stands";
    }
}

TEST(LevelCompleted, ATapWhereTheNextButtonPopsInAfterLevel15LeavesTheBonusLevelShut) {
    // Frames 13 to 20 are where the art grows the button from nothing, before frame 21.
    for (int frame : {2, 13, 15, 18, 20}) {
        ScreenWorld g;
        complete(g, 15);
        // The screen starts on frame 1, so one tick fewer than the frame number brings it to the
        // frame under test.
        g.w.ticks(frame - 1);
        g.w.tap(670, 550);
        // The same wait is enough for a real press to load the next level, so a press wrongly
        // taken would show up in the count of loads.
        g.w.ticks(40);
        EXPECT_EQ(g.loads("Level16"), 0) << "tap on frame " << frame;
        EXPECT_NE(g.game->findPath("ContainerMain/Level_Completed"), nullptr) << frame;
    }
}

TEST(LevelCompleted, AButtonThePlayerCannotSeeTakesNoTap) {
    const std::pair<const char*, std::function<void(eng::DisplayObject&, eng::DisplayObject&)>> cases[] = {
        {"hidden", [](eng::DisplayObject& b, eng::DisplayObject&) { b.setVisible(false); }},
        {"fully transparent", [](eng::DisplayObject& b, eng::DisplayObject&) { b.setAlpha(0); }},
        {"on a fully transparent screen", [](eng::DisplayObject&, eng::DisplayObject& s) { s.setAlpha(0); }},
        {"squashed to nothing", [](eng::DisplayObject& b, eng::DisplayObject&) {
             b.setScaleX(0);
             b.setScaleY(0);
         }},
        {"shown", [](eng::DisplayObject&, eng::DisplayObject&) {}},
    };
    // The last case is the control: the same tap on an untouched button starts one transition and
    // plays one sound, which proves that the tap lands where the button is.
    for (auto& [what, make] : cases) {
        ScreenWorld g;
        eng::Clip* screen = complete(g, 3);
        // The button is altered only once the screen has come to rest on frame 52, so the pop-in
        // animation is over before the change.
        g.w.ticks(52);
        eng::Clip* back = childOfClass(screen, "Bt_ToMenuSelection2");
        ASSERT_NE(back, nullptr);
        make(*back, *screen);
        const std::size_t before = g.w.audio.played.size();
        g.w.tap(512, 550);
        // Wrapped in a string so that the characters are compared, not the two pointers.
        const bool shown = std::string(what) == "shown";
        EXPECT_EQ(g.game->ContainerTransition->numChildren(), shown ? 1u : 0u) << what;
        EXPECT_EQ(g.w.audio.played.size(), before + (shown ? 1 : 0)) << what;
    }
}

TEST(LevelCompleted, NextLevelLeadsIntoTheNextLevel) {
    ScreenWorld g;
    complete(g, 3);
    g.w.ticks(52);
    g.w.tap(670, 550);
    // Within these ticks the transition swaps the scenes and then leaves its own container, hence
    // the count of 0 at the end.
    g.w.ticks(40);
    EXPECT_NE(g.game->findPath("ContainerMain/Level4"), nullptr);
    EXPECT_EQ(g.game->findPath("ContainerMain/Level_Completed"), nullptr);
    EXPECT_EQ(g.game->NumCurrentLevel, 4);
    EXPECT_EQ(g.game->ContainerTransition->numChildren(), 0u);
}

TEST(LevelCompleted, ReplayOpensAtTheButtonAndReloadsTheSameLevel) {
    for (int level : {3, 16}) {
        ScreenWorld g;
        // The bonus level is only ever reached, and so replayed, with every other level solved.
        for (int n = 1; n <= 15; ++n) g.game->SaveZibou(n, true);
        complete(g, level);
        g.w.ticks(52);
        // The bonus screen has a row of two buttons, at about 430 and 590, where the ordinary
        // screen's row of three starts at 352.
        const float x = level == 16 ? 430 : 352;
        g.w.tap(x, 550);
        ASSERT_EQ(g.game->ContainerTransition->numChildren(), 1u);
        auto* t = dynamic_cast<LevelTransition*>(g.game->ContainerTransition->childAt(0));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Level, level);
        EXPECT_FLOAT_EQ(t->x(), x);
        EXPECT_FLOAT_EQ(t->y(), 550);
        EXPECT_EQ(g.w.played().back(), "Sound/Menu_Button_Click.mp3");
        // Holding a shared pointer keeps the old scene's object alive after its removal, so that
        // it can still be asked whether it was disposed.
        auto oldScene = g.game->ContainerMain->childAt(0)->shared_from_this();
        g.w.ticks(40);
        EXPECT_TRUE(oldScene->disposed());
        EXPECT_NE(g.game->findPath("ContainerMain/Level" + std::to_string(level)), nullptr) << "afresh";
        // One child means that the completion screen went away together with the old level, and
        // that the fresh level was not added beside them.
        EXPECT_EQ(g.game->ContainerMain->numChildren(), 1u);
    }
}

TEST(LevelCompleted, ToLevelSelection) {
    for (int level : {3, 16}) {
        ScreenWorld g;
        complete(g, level);
        g.w.ticks(52);
        const float x = level == 16 ? 590 : 512;
        g.w.tap(x, 550);
        ASSERT_EQ(g.game->ContainerTransition->numChildren(), 1u) << level;
        EXPECT_NE(dynamic_cast<MenuSelectionTransition*>(g.game->ContainerTransition->childAt(0)), nullptr);
        g.w.ticks(40);
        EXPECT_NE(g.game->findPath("ContainerMain/MenuSelection"), nullptr);
    }
}

TEST(LevelCompleted, TheBonusScreenShowsEachFriendFromItsOwnSlot) {
    struct Case {
        bool pig, squirrel, rabbit, fox;
        std::vector<std::string> dings;
    };
    const Case cases[] = {
        {false, false, true, false, {"Sound/Ding_13.mp3"}},
        {true, true, true, true, {"Sound/Ding_12.mp3", "Sound/Ding_11.mp3", "Sound/Ding_13.mp3", "Sound/Ding_13.mp3"}},
        {false, false, false, false, {}},
        {true, false, false, true, {"Sound/Ding_12.mp3", "Sound/Ding_13.mp3"}},
    };
    for (const Case& c : cases) {
        ScreenWorld g;
        const bool held[] = {c.pig, c.squirrel, c.rabbit, c.fox};
        // The friends sit in slots 1 to 4 of entry 16 while the array counts from 0. Pig and fox
        // held, for example, writes true to slots 1 and 4 and false to 2 and 3.
        for (int f = 1; f <= 4; ++f) g.game->Save(16, f, held[f - 1]);
        g.game->SaveBonusCoeur(16 - 1, true);  // level 15's heart is no friend
        const std::size_t before = g.w.audio.played.size();
        eng::Clip* screen = complete(g, 16);
        // Searched by class, so a next button under any instance name would be found among the
        // screen's children.
        EXPECT_EQ(childOfClass(screen, "Bt_NextLevel"), nullptr);
        // 51 ticks are enough to reach frame 52 from frame 1 even when every friend is shown, and
        // 50 more let the last tween settle at 3.
        g.w.ticks(51 + 50);
        EXPECT_EQ(screen->currentFrame(), 52);
        EXPECT_EQ(dingsSince(g, before), c.dings);
        const char* icons[] = {"BonusCochon", "BonusEcureuil", "BonusLapin", "BonusRenard"};
        for (int f = 0; f < 4; ++f) {
            eng::Clip* icon = child(screen, icons[f]);
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->currentFrame(), held[f] ? 2 : 1) << icons[f];
            EXPECT_NEAR(icon->scaleX(), held[f] ? 3.0f : 1.0f, 1e-3) << icons[f];
        }
    }
}

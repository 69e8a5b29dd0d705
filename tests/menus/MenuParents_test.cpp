// The parents' page: each switch shows and flips its own setting in the record, the play-time
// choice holds its ring on the saved one, and the child lock's row is only there where it can hold.
#include <gtest/gtest.h>

#include "menus/MenuParents.h"
#include "shell/GameWorld.h"

namespace {

// Rows down the page, each with its control at x 800; the play-time buttons at 500 to 800.
const char* kParentsArt = R"({"symbols":{
  "Logo": {"frames": 120}, "MenuMain": {"frames": 50}, "Cadre_Mask": {},
  "MenuOptions": {"layers": [{"symbol": "Bt_Options_Parents", "name": "Bt_Options_Parents", "keys": [{"f": 1, "x": 850, "y": 66}]}]},
  "Bt_Options_Parents": {"hit": {"circle": [0, 0, 40]}},
  "Bt_Parents_Back": {"hit": {"circle": [0, 0, 40]}},
  "Bt_Parents_Switch": {"frames": 2, "labels": {"OFF": 1, "ON": 2}, "stops": [1, 2], "hit": {"rect": [-50, -25, 100, 50]}},
  "Row_Switch": {"layers": [{"symbol": "Bt_Parents_Switch", "name": "Switch", "keys": [{"f": 1, "x": 300}]}]},
  "Row_Time": {"layers": [{"symbol": "Bt_Parents_PlayTime", "name": "Bt_Parents_PlayTime", "keys": [{"f": 1, "x": 150}]}]},
  "Bt_Parents_PlayTime": {"frames": 4, "stops": [1, 2, 3, 4], "layers": [
     {"symbol": "Bt_PlayTime_0", "name": "Bt_PlayTime_0", "keys": [{"f": 1, "x": -150}]},
     {"symbol": "Bt_PlayTime_10", "name": "Bt_PlayTime_10", "keys": [{"f": 1, "x": -50}]},
     {"symbol": "Bt_PlayTime_20", "name": "Bt_PlayTime_20", "keys": [{"f": 1, "x": 50}]},
     {"symbol": "Bt_PlayTime_30", "name": "Bt_PlayTime_30", "keys": [{"f": 1, "x": 150}]}]},
  "Bt_PlayTime_0": {"hit": {"circle": [0, 0, 30]}}, "Bt_PlayTime_10": {"hit": {"circle": [0, 0, 30]}},
  "Bt_PlayTime_20": {"hit": {"circle": [0, 0, 30]}}, "Bt_PlayTime_30": {"hit": {"circle": [0, 0, 30]}},
  "MenuParents": {"layers": [
     {"symbol": "Bt_Parents_Back", "name": "Bt_Parents_Back", "keys": [{"f": 1, "x": 66, "y": 66}]},
     {"symbol": "Row_Switch", "name": "Row_Hint", "keys": [{"f": 1, "x": 500, "y": 200}]},
     {"symbol": "Row_Switch", "name": "Row_Pan", "keys": [{"f": 1, "x": 500, "y": 330}]},
     {"symbol": "Row_Time", "name": "Row_PlayTime", "keys": [{"f": 1, "x": 500, "y": 460}]},
     {"symbol": "Row_Switch", "name": "Row_Lock", "keys": [{"f": 1, "x": 500, "y": 590}]}]}
}})";

// Reaches the page as a player does, through the options' own button, so every test here also
// depends on that button working. The scene puts it at (850, 66), and the ticks around the tap let
// each screen settle.
struct Page : GameWorld {
    TempFolder dir;
    explicit Page(bool lockAvailable = true) : GameWorld(kParentsArt) {
        // Set before start() so that the answer is in place when the game is built.
        childLockAvailable = lockAvailable;
        start(dir.path.string());
        game->LoadMenuOptions();
        w.ticks(2);
        w.tap(850, 66);  // the options' way to this page
        w.ticks(2);
    }
    // Found anew on each call, since loading the page again replaces it; null while another screen
    // is shown.
    eng::DisplayObject* page() const { return game->ContainerMain->childByName("MenuParents"); }
    std::string_view label(const char* row) const {
        eng::DisplayObject* s = page()->findPath(std::string(row) + "/Switch");
        return s ? s->asClip()->currentLabel() : "<none>";
    }
};

}  // namespace

TEST(MenuParents, EachSwitchShowsAndFlipsItsOwnSetting) {
    Page p;
    ASSERT_NE(p.page(), nullptr) << "the options' button opens the page";
    // The settings of a fresh record: hint off, positional sound on, child lock off. The sound
    // starts the other way round, so a switch that ignored its setting would show here.
    EXPECT_EQ(p.label("Row_Hint"), "OFF");
    EXPECT_EQ(p.label("Row_Pan"), "ON");
    EXPECT_EQ(p.label("Row_Lock"), "OFF");
    // Each switch lies 300 to the right of its row's x 500, hence 800. The y alone picks the row:
    // 200 for the hint, 330 for the sound, 590 for the lock.
    p.w.tap(800, 200);
    EXPECT_TRUE(p.game->LoadHint());
    EXPECT_TRUE(p.game->LoadPositionalSound() && !p.game->LoadChildLock()) << "the other settings stay";
    EXPECT_EQ(p.label("Row_Hint"), "ON");
    p.w.tap(800, 330);
    EXPECT_FALSE(p.game->LoadPositionalSound());
    p.w.tap(800, 590);
    EXPECT_TRUE(p.game->LoadChildLock());
    // A second press on the same switch has to turn the setting back off.
    p.w.tap(800, 200);
    EXPECT_FALSE(p.game->LoadHint());
    // The logo's music, then the page's button and the four switches.
    EXPECT_EQ(p.w.played(), (std::vector<std::string>{"Music/Logo.mp3", "Sound/Menu_Button_Option.mp3",
                                                        "Sound/Menu_Button_Option.mp3", "Sound/Menu_Button_Option.mp3",
                                                        "Sound/Menu_Button_Option.mp3", "Sound/Menu_Button_Option.mp3"}));

    // The page built again shows what was saved.
    p.game->LoadMenuParents();
    p.w.ticks(1);
    // Two presses bring the hint back to OFF, one turns the sound from ON to OFF, and one turns
    // the lock ON.
    EXPECT_EQ(p.label("Row_Hint"), "OFF");
    EXPECT_EQ(p.label("Row_Pan"), "OFF");
    EXPECT_EQ(p.label("Row_Lock"), "ON");
    p.w.tap(66, 66);
    EXPECT_NE(p.game->ContainerMain->childByName("MenuOptions"), nullptr) << "back to the options";
}

TEST(MenuParents, ThePlayTimeChoiceSavesAndHoldsItsRingOnTheSavedOne) {
    struct Case {
        float x;
        int minutes, frame;
    };
    // The x is the row's 500, plus 150 for the selector, plus the button's offset: 10 minutes
    // gives 500 + 150 - 50 = 600. The frame is minutes / 10 + 1. Zero comes last because it is
    // also the starting value, so choosing it first would prove nothing.
    const std::vector<Case> cases = {{600, 10, 2}, {800, 30, 4}, {700, 20, 3}, {500, 0, 1}};
    Page p;
    // Kept through the loop, which works because a choice moves the ring without building the page
    // again.
    auto* sel = p.page()->findPath("Row_PlayTime/Bt_Parents_PlayTime")->asClip();
    EXPECT_EQ(sel->currentFrame(), 1);
    for (const Case& c : cases) {
        p.w.tap(c.x, 460);
        EXPECT_EQ(p.game->LoadPlayTime(), c.minutes);
        EXPECT_EQ(sel->currentFrame(), c.frame);
        // More ticks than the selector has frames, so a ring that did not hold would have time to
        // leave its place.
        p.w.ticks(10);
        EXPECT_EQ(sel->currentFrame(), c.frame) << "the ring rests there";
    }
    // The loop ended on 0, so a ring on frame 3 can only come from this saved 20. The selector is
    // looked up afresh because the page has been replaced.
    p.game->SavePlayTime(20);
    p.game->LoadMenuParents();
    p.w.ticks(1);
    EXPECT_EQ(p.page()->findPath("Row_PlayTime/Bt_Parents_PlayTime")->asClip()->currentFrame(), 3);
}

TEST(MenuParents, TheChildLockRowIsHiddenWhereThereIsNoLock) {
    Page desktop;
    EXPECT_TRUE(desktop.page()->childByName("Row_Lock")->visible());
    Page browser(false);
    EXPECT_FALSE(browser.page()->childByName("Row_Lock")->visible());
    // The place where the lock's switch would be, 500 + 300 across and 590 down. Only the row is
    // hidden, and the switch inside it must still take no press.
    browser.w.tap(800, 590);
    EXPECT_FALSE(browser.game->LoadChildLock()) << "a hidden switch takes no touch";
}

// The child lock: with it on, Escape and the full-screen keys lead to the parental gate instead of
// the quit pop-up and the window; a right answer then goes on to what was asked.
#include <gtest/gtest.h>

#include <random>

#include "menus/ParentalControl.h"
#include "menus/ScreenWorld.h"

namespace {

// A child at the keyboard who has learnt where the quit pop-up's big yes is: Escape, then a tap
// there, now and then the full-screen keys, a key of any kind, and taps all over the stage.
// Returns whether the game was asked to quit; stops there.
bool childAtTheKeyboard(ScreenWorld& g, unsigned seed, int ticks) {
    std::mt19937 rnd(seed);
    std::uniform_real_distribution<float> x(0, 1024), y(0, 768), jitter(-25, 25);
    for (int t = 0; t < ticks && !g.browser.quitAsked; ++t) {
        switch (rnd() % 10) {
            case 0:
                g.w.e.key(eng::Key::Back);
                g.w.ticks(20);
                g.w.tap(kPopUpLeftButtonX + jitter(rnd), kPopUpButtonY + jitter(rnd));
                break;
            case 1: g.w.e.key(eng::Key::FullScreen); break;
            case 2: g.w.e.key(rnd() % 2 ? eng::Key::Menu : eng::Key::Other); break;
            case 3:
            case 4: g.w.tap(x(rnd), y(rnd)); break;
            default: g.w.ticks(1);
        }
    }
    return g.browser.quitAsked;
}

ParentalControl* gate(ScreenWorld& g) { return dynamic_cast<ParentalControl*>(g.popUp()); }

}  // namespace

TEST(ChildLock, AScriptedChildQuitsWithoutTheLockAndNeverWithIt) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        {
            ScreenWorld g;
            g.browser.full = true;
            EXPECT_TRUE(childAtTheKeyboard(g, seed, 3000)) << "without the lock the child gets out";
        }
        ScreenWorld g;
        g.game->SaveChildLock(true);
        g.browser.full = true;
        EXPECT_FALSE(childAtTheKeyboard(g, seed, 3000));
        EXPECT_TRUE(g.browser.full) << "the child left full screen";
        EXPECT_TRUE(g.logged("PopUp Chargé ParentalControl")) << "the child met the gate";
        EXPECT_FALSE(g.logged("PopUp Chargé PopUpQuit"));
    }
}

TEST(ChildLock, TheKeysOpenTheGateAndARightAnswerGoesOnToWhatWasAsked) {
    ScreenWorld g;
    g.game->SaveChildLock(true);
    g.browser.full = true;

    g.w.e.key(eng::Key::Back);
    g.w.ticks(25);
    ASSERT_NE(gate(g), nullptr) << "Escape opens the gate, not the quit pop-up";
    gate(g)->ParentalControlSuccess();
    g.w.ticks(25);
    ASSERT_NE(g.popUp(), nullptr);
    EXPECT_EQ(g.popUp()->className(), "PopUpQuit");
    g.w.tap(kPopUpLeftButtonX, kPopUpButtonY);
    EXPECT_TRUE(g.browser.quitAsked) << "past the gate, the quit pop-up's yes quits";

    g.w.e.key(eng::Key::FullScreen);
    g.w.ticks(25);
    ASSERT_NE(gate(g), nullptr);
    EXPECT_TRUE(g.browser.full);
    gate(g)->ParentalControlSuccess();
    EXPECT_FALSE(g.browser.full) << "past the gate, the window leaves full screen";
    // Going back into full screen asks nobody.
    g.w.e.key(eng::Key::FullScreen);
    EXPECT_TRUE(g.browser.full);
    EXPECT_EQ(g.popUp(), nullptr);
}

TEST(ChildLock, WhereTheLockHolds) {
    struct Case {
        const char* why;
        bool saved, kiosk, available, locked;
    };
    const std::vector<Case> cases = {
        {"off by default", false, false, true, false},
        {"the parents' switch", true, false, true, true},
        {"the kiosk run, whatever the record says", false, true, true, true},
        {"the browser, which has no lock to offer", true, true, false, false},
    };
    for (const Case& c : cases) {
        TempFolder d;
        GameWorld g;
        g.kiosk = c.kiosk;
        g.childLockAvailable = c.available;
        g.start(d.path.string());
        if (c.saved) g.game->SaveChildLock(true);
        EXPECT_EQ(g.game->ChildLockOn(), c.locked) << c.why;
        g.platform.full = true;
        g.w.e.key(eng::Key::FullScreen);
        EXPECT_EQ(g.platform.full, c.locked) << c.why << ": the full-screen key";
    }
    // A kiosk run does not write the lock into the record, and the parents' switch ends it for the run.
    TempFolder d;
    GameWorld g;
    g.kiosk = true;
    g.start(d.path.string());
    EXPECT_FALSE(g.game->LoadChildLock());
    g.game->SaveChildLock(false);
    EXPECT_FALSE(g.game->ChildLockOn());
}

TEST(ChildLock, TheFullScreenKeySilencesNothing) {
    ScreenWorld g;
    const int stops = g.w.audio.stops;
    g.w.e.key(eng::Key::FullScreen);
    EXPECT_EQ(g.w.audio.stops, stops);
    EXPECT_TRUE(g.browser.full);
}

// The hint on the virtual clock: nothing for 45 s of search, then a giggle from Zibou's side every
// 20 s, with a wiggle from 90 s on; the clock stands still under a pop-up and in the background, and
// finding Zibou, leaving the level or the switch off ends it.
#include <gtest/gtest.h>

#include <functional>

#include "level/Level.h"
#include "level/SeaTargets.h"
#include "shell/GameWorld.h"

namespace {

// Zibou1 sits at (900, 400) with a hit circle of radius 30 round its origin. The tests lean on
// both numbers: the tap that finds him aims at that point, and the expected pan is worked out from
// x = 900.
const char* kHintArt = R"({"symbols":{
  "Logo": {"frames": 120}, "MenuMain": {"frames": 50}, "Cadre_Mask": {},
  "PopUpQuit": {"frames": 14, "hit": {"rect": [-200, -150, 400, 300]}},
  "GUI_Level": {},
  "Zibou_Train": {"frames": 150, "labels": {"Loop": 2, "Found": 121, "Found_Loop": 130}, "hit": {"circle": [0, 0, 30]}},
  "Level3": {"layers": [{"symbol": "Zibou_Train", "name": "Zibou1", "keys": [{"f": 1, "x": 900, "y": 400}]}]},
  "FX_Zibou_Complete": {"frames": 20}, "Level_Completed": {}
}})";

constexpr int kTicksPerSecond = 30;
const char* kGiggle = "Sound/Voix/Zibou/Rire_guillis.mp3";

// Starts the game in its own folder, sets the switch and enters level 3. Time then passes only
// through seconds(), which also notes the giggles.
struct HintWorld : GameWorld {
    TempFolder dir;
    long levelStart = 0;
    explicit HintWorld(bool hint = true) : GameWorld(kHintArt) {
        start(dir.path.string());
        game->SaveHint(hint);
        enter();
    }
    void enter() {
        game->LoadLevel(3);
        // Taken anew at every entry, so giggle times count from the current visit and not from the
        // start of the game.
        levelStart = w.e.tickCount();
    }
    // Null once the level is gone, which is why seconds() tests the result before it asks for the
    // rotation.
    eng::DisplayObject* zibou() const { return game->ContainerMain->findPath("Level3/Zibou1"); }
    // The seconds into the visit at which Zibou giggled, and the pan and wiggle of each.
    struct Giggle {
        double at;
        float pan;
    };
    std::vector<Giggle> giggles;
    std::vector<bool> wiggled;
    // Runs the engine tick by tick and looks only at the sounds that each tick added, so a giggle
    // is dated to the exact tick and the wiggle is read in that same tick.
    void seconds(double s, bool watch = true) {
        const long n = static_cast<long>(s * kTicksPerSecond);
        for (long i = 0; i < n; ++i) {
            const std::size_t before = w.audio.played.size();
            w.e.tick();
            if (!watch) continue;
            for (std::size_t k = before; k < w.audio.played.size(); ++k)
                if (w.audio.played[k].path == kGiggle) {
                    // The cast keeps the division from dropping fractions. Tick 1350 of the visit
                    // gives exactly 45.0, so the tests can compare the times for equality.
                    giggles.push_back({static_cast<double>(w.e.tickCount() - levelStart) / kTicksPerSecond, w.audio.played[k].pan});
                    wiggled.push_back(zibou() && zibou()->rotation() != 0);
                }
        }
    }
    std::vector<double> times() const {
        std::vector<double> t;
        for (const Giggle& g : giggles) t.push_back(g.at);
        return t;
    }
};

}  // namespace

TEST(Hint, ZibouGigglesFromHisSideAfter45sThenEvery20sAndWigglesFrom90s) {
    HintWorld h;
    // The run ends between the fifth giggle at 125 s and the next one due at 145 s.
    h.seconds(130);
    EXPECT_EQ(h.times(), (std::vector<double>{45, 65, 85, 105, 125}));
    // (900 - 512) / 512 is about 0.758 of the way from the middle to the right edge; times 0.35
    // that makes a pan of about 0.265.
    for (const auto& g : h.giggles) EXPECT_NEAR(g.pan, 0.35f * (900 - 512) / 512, 1e-3) << "from his side of the stage";
    // The giggles at 45, 65 and 85 s come before the 90 s mark, so the one at 105 s is the first
    // with a wiggle.
    EXPECT_EQ(h.wiggled, (std::vector<bool>{false, false, false, true, true}));
}

TEST(Hint, OffByDefaultAndWhenTheSwitchIsOff) {
    {
        TempFolder d;
        // A plain GameWorld, because HintWorld saves the switch in its constructor and would hide
        // the default.
        GameWorld g(kHintArt);
        g.start(d.path.string());
        EXPECT_FALSE(g.game->LoadHint());
    }
    HintWorld h(false);
    h.seconds(130);
    EXPECT_TRUE(h.giggles.empty());
}

TEST(Hint, TheClockStandsStillUnderAPopUpAndInTheBackground) {
    HintWorld h;
    h.seconds(30);
    h.game->LoadPopUp("PopUpQuit");
    h.seconds(10);
    h.game->ClearPopUpContainer();
    h.seconds(5);
    h.w.e.deactivate();
    h.seconds(60);
    h.w.e.activate();
    // Brings the run to 117 s in all. The search clock stands at 35 s here and needs 10 more,
    // while tickCount has gone on through both pauses, hence the giggle at 115.
    h.seconds(12);
    // 30 + 5 + 10 seconds of search: the first giggle comes 10 + 60 seconds late.
    EXPECT_EQ(h.times(), (std::vector<double>{115}));
}

TEST(Hint, FindingZibouOrLeavingTheLevelEndsIt) {
    {
        HintWorld h;
        h.seconds(50);
        ASSERT_EQ(h.giggles.size(), 1u);
        h.w.tap(900, 400);  // found
        // Without the find, this stretch from 50 to 110 s would hold the giggles of 65, 85 and 105
        // s.
        h.seconds(60);
        EXPECT_EQ(h.giggles.size(), 1u);
    }
    HintWorld h;
    h.seconds(40);
    h.game->LoadMenuMain();
    // The old visit would have reached its 45 s five seconds into this stretch.
    h.seconds(20);
    EXPECT_TRUE(h.giggles.empty()) << "nothing giggles outside the level";
    h.enter();
    h.seconds(50);
    EXPECT_EQ(h.times(), (std::vector<double>{45})) << "a new visit starts its own 45 s";
}

TEST(Hint, TheBonusLevelHintsAtTheSwimmerNearestTheMiddleOfTheScreen) {
    TempFolder d;
    GameWorld g(R"({"symbols":{}})");
    g.w.e.art().loadFolder(std::string(ZIBOU_SOURCE_DIR) + "/assets/art", g.w.problems);
    g.start(d.path.string(), "en", 16);
    g.game->SaveHint(true);
    // Stops at tick 1349, one short of the giggle, so the swimmers are measured where they are
    // just before the game chooses among them.
    g.w.ticks(45 * kTicksPerSecond - 1);
    auto* level = dynamic_cast<Level*>(g.game->ContainerMain->childByName("Level16"));
    ASSERT_NE(level, nullptr);
    // Who should giggle: of the swimmers on show and not found, the one nearest the middle.
    const eng::DisplayObject* nearest = nullptr;
    int slot = -1;
    float best = 0;
    // A std::function, since the lambda has to call itself to walk down the whole tree.
    std::function<void(const eng::DisplayObject&)> look = [&](const eng::DisplayObject& o) {
        for (const SeaTarget& t : SeaTargets())
            if (o.className() == t.name && o.visibleOnStage()) {
                const eng::Rect b = o.stageBounds();
                const float dx = b.x + b.w / 2 - 512, dy = b.y + b.h / 2 - 384, dd = dx * dx + dy * dy;
                // Squared distances order the same as real ones. The strict comparison keeps the
                // first swimmer found when two are equally near.
                if (!nearest || dd < best) nearest = &o, best = dd, slot = t.slot;
            }
        for (const auto& c : o.children()) look(*c);
    };
    look(*level);
    ASSERT_NE(nearest, nullptr);
    const std::size_t before = g.w.audio.played.size();
    g.w.ticks(1);
    // Indexed by the slot of the nearest target, so the order here has to match the slot numbers
    // in SeaTargets.
    const char* giggles[] = {"Sound/Voix/Zibou/Rire_guillis.mp3", "Sound/Voix/Cochon/Rire_guillis.mp3",
                             "Sound/Voix/Ecureuil/Rire_moqueur.mp3", "Sound/Voix/Lapin/Guillis.mp3",
                             "Sound/Voix/Renard/Rire_guillis.mp3"};
    // Without this flag the test would pass when no matching giggle was played at all, as the loop
    // would then check nothing.
    bool heard = false;
    for (std::size_t k = before; k < g.w.audio.played.size(); ++k)
        if (g.w.audio.played[k].path == giggles[slot]) {
            heard = true;
            EXPECT_NEAR(g.w.audio.played[k].pan, SoundControl::PanOf(nearest), 1e-4);
        }
    EXPECT_TRUE(heard) << "the giggle of " << nearest->className();
}

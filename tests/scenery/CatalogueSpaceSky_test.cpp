// The space and sky kinds as registered, played on the shipped art of levels 6 and 9.
#include <gtest/gtest.h>

#include "ShippedArtWorld.h"
#include "scenery/SceneryTables.h"

using namespace scenery;

// Plays the space and sky kinds on their real art, from a check over the whole table to the chains
// in which one clip drives another: the moon sends the sky to a label, and a popped balloon starts
// its flight over. Labels are read straight after a tap, before any tick, so they show what the
// touch itself did. Ticks then let the gesture finish before the next touch is tried. Queued draws
// fix each cue and position and must be in place before the step that takes them.
TEST(CatalogueSpaceSky, EveryNameIsAScriptedInstanceOfItsRowsBehaviourOnTheShippedArt) {
    ShippedArtWorld w;
    ExpectEveryNameScripted(w, SpaceSkyKinds());
}

namespace {
class SpaceSkyTapCycles : public testing::TestWithParam<TapCycle> {};
}  // namespace

TEST_P(SpaceSkyTapCycles, EachTouchPlaysTheNextGestureWithItsCueThenStartsOver) {
    const TapCycle c = GetParam();
    ShippedArtWorld w;
    // The tap is aimed at the clip itself, so these cases need no offset for where their art lies.
    PlayTapCycle(w, c, [&](const eng::Clip& o) { w.tapOn(o); });
}

// The last touch repeats the first gesture: {10, 1, 10} is a pair that goes out to 10 and back to
// 1, and {12, 23, 1, 12} has three steps. {1, 1} is a single gesture that runs round to frame 1
// each time.
INSTANTIATE_TEST_SUITE_P(
    Shipped, SpaceSkyTapCycles,
    testing::Values(
        TapCycle{"Space_Hublot_Rocket_A", {"Door_Space_1", "Door_Space_1", "Door_Space_1"}, {10, 1, 10}},
        TapCycle{"Space_Ovni_Cockpit", {"Door_Space_2", "Door_Space_2", "Door_Space_2"}, {10, 1, 10}},
        TapCycle{"Space_Satellite_Wings", {"Mecanic_1", "Mecanic_2", "Mecanic_1"}, {10, 1, 10}},
        TapCycle{"Sky_Helico_A_Cockpit", {"Mecanic_1", "Mecanic_2", "Mecanic_1"}, {10, 1, 10}},
        TapCycle{"Space_Star_A", {"Ding_13", "Ding_13", "Ding_13", "Ding_13"}, {12, 23, 1, 12}},
        TapCycle{"Sky_Plane_B_Hublot", {"Car_Window_2", "Car_Window_2"}, {1, 1}},
        TapCycle{"Sky_Plane_B_Cockpit", {"Car_Window_2", "Car_Window_2"}, {1, 1}}),
    [](const auto& p) { return std::string(p.param.kind); });

TEST(CatalogueSpaceSky, TheMoonTurnsTheSkyToNightThenDayThenNightAgain) {
    ShippedArtWorld w;
    auto level = w.place("Level9");
    ASSERT_TRUE(level);
    auto* moon = level->childByName("Lune")->asClip();
    auto* fond = level->childByName("fond")->asClip();
    ASSERT_TRUE(moon && fond);
    std::vector<std::string> skies;
    for (int i = 0; i < 3; ++i) {
        w.tapOn(*moon);
        // Read before the ticks, while the sky is still on the label it was sent to.
        skies.emplace_back(fond->currentLabel());
        // Long enough for the moon to come to rest, so that the next touch starts the other
        // gesture.
        w.ticks(40);
    }
    EXPECT_EQ(skies, (std::vector<std::string>{"toNight", "toDay", "toNight"}));
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Owl_1", "Roster_1", "Owl_1"}));
    EXPECT_EQ(moon->currentFrame(), 18) << "night holds until the next touch";
}

TEST(CatalogueSpaceSky, APoppedBalloonIgnoresTouchesThenRisesAgainFromANewX) {
    ShippedArtWorld w;
    // The draw spans 1000 units: 0.25 gives x 250 here, and 0.75 gives 750 after the restart.
    w.e.random().queue(0.25);  // the flight's first x
    auto flight = w.place("Sky_Balloon_C_Move", "Balloon_3");
    ASSERT_TRUE(flight);
    EXPECT_FLOAT_EQ(flight->x(), 250) << "the flight clips share the first one's placing through their art";
    w.ticks(120);  // well up on the screen, idling in its loop
    auto* balloon = flight->childByName("Move")->asClip();
    ASSERT_TRUE(balloon && balloon->childByName("Coeur")) << "the heart rides inside the balloon";
    EXPECT_EQ(balloon->currentLabel(), "Loop");

    w.e.random().queue(0.0);  // the pop cue
    w.tapOn(*balloon);
    EXPECT_EQ(balloon->currentLabel(), "Touch");
    w.tapOn(*balloon);  // during the pop: ignored
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Balloon_Pop_1"}));

    w.e.random().queue(0.75);  // the new x, drawn when the flight starts over
    // The flight starts over when the balloon enters its frame 38. One tick is one frame, so the
    // distance is counted from where the pop stands now: from frame 30 it would be 8 ticks.
    const int toRestart = 38 - balloon->currentFrame();
    w.ticks(toRestart);
    // The wait ends on the very tick of the restart, so the flight has not yet moved past frame 1.
    EXPECT_EQ(flight->currentFrame(), 1);
    EXPECT_TRUE(flight->isPlaying());
    EXPECT_FLOAT_EQ(flight->x(), 750);
    w.ticks(5);
    EXPECT_EQ(balloon->currentLabel(), "Loop") << "back in its idle loop, ready to be popped again";
    // The middle draw picks a different cue from the first pop, which shows that the second one
    // made a fresh draw.
    w.e.random().queue(0.5);
    w.tapOn(*balloon);
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Balloon_Pop_1", "Balloon_Pop_2"}));
}

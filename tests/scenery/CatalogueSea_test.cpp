// The sea kinds as registered, played on the shipped art of level 16.
#include <gtest/gtest.h>

#include "ShippedArtWorld.h"
#include "scenery/SceneryTables.h"

using namespace scenery;

// Plays the registered sea kinds on their real art and checks what a finger makes them do. The
// first test walks the whole table, the parameterised suite drives kinds whose touches run through
// a cycle of gestures, and the rest follow single kinds through touch, ticks and aftermath. Random
// values are queued just before the step that draws them, because draws are taken in order and
// pick the cue, angle or starting frame. Cues pile up in one list per world, so comparing the
// whole list also shows that an ignored touch made no sound.
TEST(CatalogueSea, EveryNameIsAScriptedInstanceOfItsRowsBehaviourOnTheShippedArt) {
    ShippedArtWorld w;
    // The extra check catches a row that addresses a frame its art does not have: such a frame
    // would never be entered and its actions would silently not run.
    ExpectEveryNameScripted(w, SeaKinds(), [](const SceneryKind& k, const eng::Symbol& art, const eng::Clip&) {
        EXPECT_GE(art.frames, KindProgram(k).highestFrame());
    });
}

namespace {
class SeaTapCycles : public testing::TestWithParam<TapCycle> {};
}  // namespace

TEST_P(SeaTapCycles, EachTouchPlaysTheNextGestureWithItsCueThenStartsOver) {
    const TapCycle c = GetParam();
    ShippedArtWorld w;
    // The tap goes to a fixed point and not to the clip itself, so dy shifts it for art that does
    // not lie under its own origin: -40 puts the tap at y 260.
    PlayTapCycle(w, c, [&](const eng::Clip&) { w.tap(400, 300 + c.dy); });
}

// The numbers are resting frames, one per touch, and the last touch repeats the first gesture to
// prove that the cycle wraps. With {8, 15, 1, 8} there are three gestures, and touch four rests on
// 8 again. The kind doubles as the test's name, so it must be unique here and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Shipped, SeaTapCycles,
    testing::Values(
        TapCycle{"Mer_Etoile_Grosse_Anim", {"Pouet_3", "Pouet_3", "Pouet_3", "Pouet_3"}, {8, 15, 1, 8}},
        TapCycle{"Mer_Etoile_Petite", {"Pouet_3", "Pouet_3", "Pouet_3", "Pouet_3"}, {8, 15, 1, 8}},
        TapCycle{"Mer_Palmier", {"Wood_Creak_2", "Wood_Creak_2", "Wood_Creak_2", "Wood_Creak_2"}, {10, 20, 1, 10}},
        TapCycle{"Mer_Paquebot_Ancre", {"Metal_Chain_1", "Metal_Chain_1", "Metal_Chain_1"}, {19, 1, 19}},
        TapCycle{"Mer_Submarine_Periscope", {"Mecanic_2", "Mecanic_1", "Mecanic_2"}, {15, 1, 15}, -40},
        TapCycle{"Mer_Submarin_Fenetre", {"Car_Window_2", "Car_Window_2"}, {1, 1}}),
    [](const auto& p) { return std::string(p.param.kind); });

TEST(CatalogueSea, AShellAnswersOneTouchWithTenBubblesThenIsGoneAndSoAreTheBubbles) {
    ShippedArtWorld w;
    // 0.25 of a full turn gives the 90 degrees expected below.
    w.e.random().queue(0.25);  // its turn when it is created
    auto shell = w.place("Mer_Coquillage", "Coquillage_1", 400, 300);
    ASSERT_TRUE(shell);
    EXPECT_FLOAT_EQ(shell->rotation(), 90);
    EXPECT_FALSE(shell->isPlaying());

    w.tapAt(*shell, {0, 0});
    w.tapAt(*shell, {0, 0});  // a second touch: nothing
    EXPECT_EQ(w.cues().size(), 1u);
    // Only the start of the cue is compared, since no draw was queued for its number.
    EXPECT_EQ(w.cues()[0].substr(0, 4), "Pop_");
    // The shell takes itself off its parent within these ticks. The test's own shared pointer
    // keeps the object alive, so disposed() can still be read.
    w.ticks(10);
    EXPECT_TRUE(shell->disposed());
    EXPECT_EQ(shell->parent(), nullptr);
    EXPECT_EQ(w.countOf(*w.root, "Mer_FX_Bubble"), 10) << "4 + 3 + 3 around the shell, in the shell's parent";
    w.ticks(61);
    EXPECT_EQ(w.countOf(*w.root, "Mer_FX_Bubble"), 0);
    EXPECT_EQ(w.cues().size(), 1u);
}

TEST(CatalogueSea, SeaweedRustlesOncePerBrushAndIgnoresBrushesWhileItSways) {
    ShippedArtWorld w;
    w.e.random().queue(0.5);  // where its idle sway starts
    auto weed = w.place("Mer_Algue_2", "Algue_1", 400, 300);
    ASSERT_TRUE(weed);
    EXPECT_TRUE(weed->isPlaying());
    EXPECT_EQ(weed->currentLabel(), "Loop");

    w.e.random().queue(0.0);
    w.brush(400, 250);
    EXPECT_EQ(weed->currentLabel(), "Touch");
    w.ticks(20);
    // No draw is queued for this brush. Were it answered, a second cue would show in the list.
    w.brush(400, 250);  // while it sways: ignored
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Gravel_1"}));

    w.ticks(130);  // the sway has ended and the idle loop goes on
    EXPECT_EQ(weed->currentLabel(), "Loop");
    EXPECT_TRUE(weed->isPlaying());
    // A high draw picks the last of the cues seen here, where 0.0 picked Gravel_1, so the two
    // answered brushes can be told apart.
    w.e.random().queue(0.9);
    w.brush(400, 250);
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Gravel_1", "Gravel_3"}));
}

TEST(CatalogueSea, TheWavesSplashUnderTheFingerOnTheirOwnLineInAScrolledPlane) {
    ShippedArtWorld w;
    auto plane = std::make_shared<eng::Clip>(w.e, nullptr);
    w.root->addChild(plane);
    plane->setPosition(0, -200);  // scrolled up
    auto waves = w.e.create("Mer_Vagues", "Vagues");
    ASSERT_TRUE(waves);
    // Inside the plane the line is at 345; with the plane at -200 it shows at 145 on the screen,
    // which is where the tap goes.
    waves->setPosition(0, 345);
    plane->addChild(waves);

    w.e.random().queue(0.5);
    w.tap(321, 145);
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Water_Splash_2"}));
    ASSERT_EQ(w.countOf(*plane, "Mer_FX_Plouf"), 1);
    // A new child is added last, hence the last index. The raw pointer is read before the ticks
    // that remove the splash.
    const eng::DisplayObject* splash = plane->childAt(plane->numChildren() - 1);
    EXPECT_FLOAT_EQ(splash->x(), 321);
    // The height comes from the waves and not from the finger: an unconverted screen position
    // would give 145.
    EXPECT_FLOAT_EQ(splash->y(), 345);
    w.ticks(20);
    EXPECT_EQ(w.countOf(*plane, "Mer_FX_Plouf"), 0);
    EXPECT_EQ(waves->currentFrame(), 1);
    EXPECT_FALSE(waves->isPlaying());
}

TEST(CatalogueSea, ThePearlShutsItsOysterAndTheFunnelCloudHoldsItsSmokeForGood) {
    ShippedArtWorld w;
    auto oyster = w.place("Mer_Huitre", "Huitre", 300, 300);
    ASSERT_TRUE(oyster);
    auto* pearl = oyster->childByName("Perle")->asClip();
    ASSERT_TRUE(pearl);
    w.ticks(40);  // wide open
    w.e.random().queue(0.0);
    w.e.random().queue(0.99);
    w.tapAt(*pearl, {0, 0});
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Ding_11", "Pop_4"}));
    // No tick has passed since the tap, so the oyster is shut by the touch itself and not by
    // playing on to its first frame.
    EXPECT_EQ(oyster->currentFrame(), 1);
    EXPECT_FALSE(oyster->isPlaying());
    w.ticks(30);
    EXPECT_EQ(pearl->currentFrame(), 17);
    EXPECT_FALSE(pearl->isPlaying());
    w.tapAt(*pearl, {0, 0});
    EXPECT_EQ(w.cues().size(), 2u) << "one touch only";
    EXPECT_EQ(oyster->currentFrame(), 1);

    auto smoke = w.place("Mer_Paquebot_Fumee", "Fumee", 700, 300);
    ASSERT_TRUE(smoke);
    w.ticks(20);
    // Drops whatever is still queued, so that the 0.5 below is the value the touch draws.
    w.e.random().clearQueue();
    auto* cloud = smoke->childByName("Nuage")->asClip();
    ASSERT_TRUE(cloud);
    w.e.random().queue(0.5);
    w.tapAt(*cloud, {0, 0});
    EXPECT_EQ(w.cues().back(), "Pshit_2");
    EXPECT_FALSE(smoke->isPlaying());
    // The frame depends on how far the smoke had played, so it is noted here and not written as a
    // number.
    const int held = smoke->currentFrame();
    w.ticks(20);
    // The cloud pointer is not used from here on, since the clip has left its parent.
    EXPECT_EQ(smoke->childByName("Nuage"), nullptr) << "the cloud has burst";
    EXPECT_FALSE(smoke->isPlaying());
    EXPECT_EQ(smoke->currentFrame(), held) << "stopped where the touch caught it";
}

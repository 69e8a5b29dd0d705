// The haunted manor and carnival kinds as registered, played on the shipped art of levels 11 and 13.
#include <gtest/gtest.h>

#include "ShippedArtWorld.h"
#include "mechanics/TouchBehaviours.h"
#include "scenery/SceneryTables.h"

using namespace scenery;

namespace {

// Plays the manor and carnival kinds on the shipped art, from simple tap cycles to kinds that act
// on something around them. The larger tests place a scene or a path and reach the touched clip
// inside it, because the effect to be measured, a shake or a halted walk, happens on the parent. A
// queued 0.0 picks the first variant of a cue and has to be queued before the tap that plays it.
// Confetti is counted by class name prefix among the direct children, which takes its colours
// together.
int CountChildrenOfClass(const eng::DisplayObject& parent, std::string_view prefix) {
    int n = 0;
    for (const auto& c : parent.children())
        if (c->className().starts_with(prefix)) ++n;
    return n;
}

}  // namespace

TEST(CatalogueManorCarnival, EveryNameIsAScriptedInstanceOfItsRowsBehaviourOnTheShippedArt) {
    ShippedArtWorld w;
    // A fatal failure inside the helper only leaves the helper; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(ExpectEveryNameScripted(w, ManorCarnivalKinds()));
    // The orange star balloon is drawn as its own symbol but plays as Zibou's balloon.
    auto orange = w.e.create("Carnaval_Zibou_Balon_Orange");
    ASSERT_TRUE(orange);
    EXPECT_TRUE(dynamic_cast<Scripted*>(orange.get()));
    // The class check shows that creating the orange symbol by name leads to the counting
    // behaviour, although the symbol has a drawing of its own.
    EXPECT_TRUE(orange->isA("Meca_Touch_Count"));
}

namespace {
// An empty fixture whose only task is to carry the TapCycle parameter and give the suite its name.
class ManorCarnivalTapCycles : public testing::TestWithParam<TapCycle> {};
}  // namespace

TEST_P(ManorCarnivalTapCycles, EachTouchPlaysTheNextGestureWithItsCueThenStartsOver) {
    const TapCycle c = GetParam();
    ShippedArtWorld w;
    // The shared helper runs the cycle and leaves the choice of the tapped point to this lambda;
    // the kinds listed below are all hit at their own origin.
    PlayTapCycle(w, c, [&](const eng::Clip& o) { w.tapAt(o, {0, 0}); });
}

// The cues are written in full, with their numbers. Most entries have one touch more than the
// cycle is long to show it starting over: Halloween_Bat rests on 25, 50 and 1, then on 25 again.
// Halloween_Tombe_C has a single gesture that ends where it began, so it rests on 1 both times.
INSTANTIATE_TEST_SUITE_P(
    Shipped, ManorCarnivalTapCycles,
    testing::Values(
        TapCycle{"Halloween_Bat",
                  {"Bats_Flying_2", "Bats_Flying_2", "Bats_Flying_2", "Bats_Flying_2"},
                  {25, 50, 1, 25}},
        TapCycle{"Halloween_Moon", {"Owl_2", "Owl_2", "Owl_2", "Owl_2"}, {10, 20, 1, 10}},
        TapCycle{"Halloween_Spider", {"Spider_1", "Spider_2", "Spider_1"}, {17, 1, 17}},
        TapCycle{"Halloween_Lampe", {"Pop_6", "Doing_6", "Pop_6"}, {15, 1, 15}},
        TapCycle{"Halloween_Lampadaire", {"Metal_Hit_3", "Metal_Hit_3", "Metal_Hit_3"}, {13, 1, 13}},
        TapCycle{"Halloween_Tombe_C", {"Rock_Impact_2", "Rock_Impact_2"}, {1, 1}},
        TapCycle{"Carnaval_ChambouleTout", {"Metal_Explosion_1", "Metal_Impact_1", "Metal_Explosion_1"}, {15, 1, 15}},
        TapCycle{"Carnaval_Zibou_Balon2",
                  {"Ball_Bounce_2", "Ball_Bounce_2", "Ball_Bounce_2", "Ball_Bounce_2"},
                  {8, 16, 1, 8}}),
    [](const auto& p) { return std::string(p.param.kind); });

TEST(CatalogueManorCarnival, AStarTouchedAgainDuringTheThunderStartsItOverWithANewShake) {
    ShippedArtWorld w;
    auto level = w.place("Level11");
    ASSERT_TRUE(level);
    // The star clear of the manor's bounds: the test world hits drawings by their boxes, not their pixels.
    auto* star = w.clipIn(*level, "Star_3");
    auto* fond = w.clipIn(*level, "fond");
    auto* flash = w.clipIn(*level, "halloween_flash");
    ASSERT_TRUE(star && fond && flash);
    EXPECT_FALSE(fond->isPlaying()) << "the night rests until a star is touched";

    // Fixes the first thunder as Thunder_1. The second touch has no queued value, so only the
    // start of its cue name can be checked.
    w.e.random().queue(0.0);  // the first thunder cue
    w.tapAt(*star, {0, 0});
    EXPECT_EQ(fond->currentLabel(), "ON");
    EXPECT_TRUE(flash->isPlaying()) << "the flash is set off with the thunder";
    // Measured straight after the tap, while the scene is still displaced; sixteen ticks later it
    // has to be back within 4 units of its place.
    EXPECT_GT(level->y(), 5) << "the scene drops and springs back";
    w.ticks(16);  // the star's own gesture is over, the thunder still rolls
    EXPECT_FALSE(star->isPlaying());
    // The thunder has to be still rolling here, or the second touch would merely start a new one
    // and prove nothing about starting over.
    ASSERT_TRUE(fond->isPlaying());
    EXPECT_NEAR(level->y(), 0, 4);

    w.tapAt(*star, {0, 0});
    // A few frames are allowed for, since the timeline may move on while the tap is carried out.
    EXPECT_LE(fond->currentFrame(), 4) << "back to the start of the thunder";
    EXPECT_GT(level->y(), 5);
    // Fatal, because the next two lines index into the list.
    ASSERT_EQ(w.cues().size(), 2u);
    EXPECT_EQ(w.cues()[0], "Thunder_1");
    EXPECT_TRUE(w.cues()[1].starts_with("Thunder_")) << w.cues()[1];
    w.ticks(60);
    EXPECT_EQ(fond->currentFrame(), 1);
    EXPECT_FALSE(fond->isPlaying());
    // Exactly zero: two shakes, the second begun before the thunder of the first was over, must
    // not leave the scene shifted.
    EXPECT_FLOAT_EQ(level->y(), 0);
}

TEST(CatalogueManorCarnival, APumpkinKnocksTwiceThenSplashesWithAShakeThenIdlesAgain) {
    ShippedArtWorld w;
    auto stage = w.place("Level11");  // the pumpkin shakes its parent, the scene
    ASSERT_TRUE(stage);
    auto* p = w.clipIn(*stage, "Citrouille_3");
    ASSERT_TRUE(p && p->isA("Halloween_Citrouille_A"));
    std::vector<std::string> labels;
    float deepest = 0;
    for (int i = 0; i < 3; ++i) {
        // One value per touch, so each of the three cues is its first variant.
        w.e.random().queue(0.0);
        w.tapAt(*p, {0, 0});
        // Read right after the tap, before the gesture runs out and the label changes.
        labels.emplace_back(p->currentLabel());
        for (int t = 0; t < 40; ++t) {
            w.ticks(1);
            // The scene springs back during the wait, so the largest displacement is kept, and
            // just for the third touch, the one that splashes.
            if (i == 2) deepest = std::max(deepest, stage->y());
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Touch", "Touch", "Destroy"}));
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Pok_1", "Pok_1", "Splash_1"}));
    EXPECT_GT(deepest, 1) << "the splash shakes the scene";
    // With the forty ticks of the last round this makes sixty since the splash, enough for the
    // pumpkin to return to its loop.
    w.ticks(20);
    EXPECT_EQ(p->currentLabel(), "Loop");
    EXPECT_TRUE(p->isPlaying());
}

TEST(CatalogueManorCarnival, ATouchedMouseFreezesItsWalkUntilItsGestureEnds) {
    ShippedArtWorld w;
    auto walk = w.place("Halloween_Souris_Path", "Souris_1", 500, 600);
    ASSERT_TRUE(walk);
    w.ticks(30);
    auto* mouse = w.clipIn(*walk, "Souris");
    ASSERT_TRUE(mouse);
    EXPECT_EQ(mouse->currentLabel(), "Loop") << "the walk cycle repeats";
    w.tapAt(*mouse, {0, 0});
    EXPECT_EQ(mouse->currentLabel(), "Touch");
    EXPECT_FALSE(walk->isPlaying());
    // The walk's own frame is compared too, so a walk that moved and stopped again would not pass.
    const int frozenAt = walk->currentFrame();
    w.ticks(60);
    EXPECT_FALSE(walk->isPlaying());
    EXPECT_EQ(walk->currentFrame(), frozenAt);
    // Sixty ticks after the touch the mouse is still in its gesture; at ninety it has passed frame
    // 88 and both clips run again.
    w.ticks(30);
    EXPECT_TRUE(walk->isPlaying()) << "frame 88 sets the walk going again";
    EXPECT_EQ(mouse->currentLabel(), "Loop");
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Mouse_1"}));
}

TEST(CatalogueManorCarnival, ZibousBalloonIsCaughtFourTimesThenPopsOnTheFifthTouch) {
    ShippedArtWorld w;
    auto b = w.place("Carnaval_Zibou_Balon", "Zibou_Balloon_1", 400, 300);
    auto* count = dynamic_cast<Meca_Touch_Count*>(b.get());
    ASSERT_TRUE(count);
    // Set before the first touch: with a maximum of 5, four touches are catches and the fifth is
    // the pop.
    count->SetCountMax(5);
    std::vector<int> rests;
    for (int i = 0; i < 5; ++i) {
        w.e.random().queue(0.0);
        w.tapAt(*b, {0, 0});
        // A catch is over within 25 ticks and rests on frame 1. The last wait is shorter to find
        // the balloon in the middle of its pop, on frame 33.
        w.ticks(i < 4 ? 25 : 10);
        rests.push_back(b->currentFrame());
    }
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Ball_Catch_1", "Ball_Catch_1", "Ball_Catch_1", "Ball_Catch_1",
                                                  "Balloon_Pop_1"}));
    EXPECT_EQ(rests, (std::vector<int>{1, 1, 1, 1, 33}));
    w.ticks(40);
    EXPECT_EQ(b->currentFrame(), 1) << "the popped balloon comes back and waits";
    EXPECT_FALSE(b->isPlaying());
}

TEST(CatalogueManorCarnival, ACarnivalBalloonIgnoresTouchesDuringItsPopThenFloatsAgain) {
    ShippedArtWorld w;
    // Queued before placing, as the start frame is drawn then: 0.5 leads to frame 40.
    w.e.random().queue(0.5);  // the random start
    auto b = w.place("Carnaval_Balon_Red", "Balon_1", 400, 300);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->currentFrame(), 40);
    w.e.random().queue(0.0);
    w.tapAt(*b, {0, 0});
    EXPECT_EQ(b->currentLabel(), "Touch");
    // Falls within the pop, so the list still has to hold one cue afterwards.
    w.tapAt(*b, {0, 0});
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Balloon_Pop_1"}));
    w.ticks(100);
    EXPECT_EQ(b->currentLabel(), "Loop");
    w.tapAt(*b, {0, 0});
    // No value is queued for this pop, so its variant is open and just the number of cues is
    // compared.
    EXPECT_EQ(w.cues().size(), 2u) << "back in its loop, it answers again";
}

TEST(CatalogueManorCarnival, TheBrokenPinataThrowsConfettiThatClearsAway) {
    ShippedArtWorld w;
    auto pinata = w.place("Carnaval_Pinata_A", "Pinata", 400, 300);
    ASSERT_TRUE(pinata);
    auto* count = dynamic_cast<Meca_Touch_Count*>(pinata.get());
    ASSERT_TRUE(count && count->PositionFX());
    std::vector<std::string> labels;
    for (int i = 0; i < 3; ++i) {
        w.tapAt(*pinata, {0, 0});
        labels.emplace_back(pinata->currentLabel());
        // The third touch breaks the piñata and skips this wait, so the six ticks after the loop
        // count from the moment of the break.
        if (i < 2) {
            w.ticks(30);
            EXPECT_EQ(pinata->currentLabel(), "OFF");
            EXPECT_FALSE(pinata->isPlaying());
            EXPECT_EQ(CountChildrenOfClass(*pinata, "Carnaval_Pinata_FX_"), 0) << "a swing throws no confetti";
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Touch", "Touch", "Destroy"}));
    w.ticks(6);
    // Pieces may come in several rounds of four, so the check asks for a multiple of 4, such as 4
    // or 8, and for at least one round.
    const int pieces = CountChildrenOfClass(*pinata, "Carnaval_Pinata_FX_");
    EXPECT_GE(pieces, 4);
    EXPECT_EQ(pieces % 4, 0) << "one piece of each colour at a time";
    w.ticks(80);
    EXPECT_EQ(CountChildrenOfClass(*pinata, "Carnaval_Pinata_FX_"), 0) << "every piece removes itself";
    // Two swings with two cues each and the break with two more make 2 * 2 + 2 = 6.
    EXPECT_EQ(w.cues().size(), 6u) << "two cues per swing, two for the break";
}

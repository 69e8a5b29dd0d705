// The pirate beach and bedroom kinds as registered, played on the shipped art of levels 3 and 4.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ShippedArtWorld.h"
#include "scenery/SceneryTables.h"

using namespace scenery;

// Plays the beach and bedroom kinds on the shipped art, after checking that each name in their
// rows can be created with the slots it declares. Simple kinds share one table-driven tap cycle;
// those with a chance, a held path, a removal or a count have tests of their own. Taps are given
// in the coordinates of the tapped drawing, at a painted point of it. Cues are mostly compared as
// stems, without variant numbers, so the random choice of a variant does not matter unless a test
// queues it.
TEST(CataloguePirateBedroom, EveryNameIsAScriptedInstanceOfItsRowsBehaviourOnTheShippedArt) {
    ShippedArtWorld w;
    // Art that failed to load would make the checks below fail for a reason that has nothing to do
    // with the rows.
    ASSERT_TRUE(w.problems.empty());
    // Called by the helper for the kinds it visits; it adds the check that the children a row
    // names are really there once the clip exists.
    ExpectEveryNameScripted(w, PirateBedroomKinds(), [](const SceneryKind& k, const eng::Symbol&, const eng::Clip& c) {
        for (const std::string& slot : k.slots) EXPECT_TRUE(c.childByName(slot)) << slot;
    });
}

namespace {
// stems is one flat list for the whole run, while rests has one entry per touch and sets the
// number of touches. Pirate_Perroquet plays two cues per touch, hence six stems for three rests.
struct CycleCase {
    const char* kind;
    eng::Point hit;                  // a painted point of its drawing, in its own coordinates
    int rest;                        // where it waits before the first touch
    std::vector<std::string> stems;  // the cues of all the touches, in order, without variant numbers
    std::vector<int> rests;          // where the playhead stands after each gesture
    // False for Pirate_Hill_A and Chambre_Tapis. The rug moves a single frame per touch, so a tap
    // two ticks later would count as its next touch and shift the whole sequence.
    bool tapDuring = true;           // a second touch right after the first must change nothing
};
void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.kind; }
class PirateBedroomTapCycles : public testing::TestWithParam<CycleCase> {};
}  // namespace

TEST_P(PirateBedroomTapCycles, EachTouchPlaysTheNextGestureWithItsCuesThenStartsOver) {
    const CycleCase c = GetParam();
    ShippedArtWorld w;
    auto o = w.place(c.kind, "o", 400, 400);
    ASSERT_TRUE(o);
    // Some kinds first run to their waiting frame, such as Pirate_Hill_A and Chambre_Cubes to
    // frame 4; six ticks let them arrive before the first touch.
    w.ticks(6);
    EXPECT_EQ(o->currentFrame(), c.rest);
    EXPECT_FALSE(o->isPlaying());
    std::vector<int> rests;
    for (std::size_t i = 0; i < c.rests.size(); ++i) {
        w.tapAt(*o, c.hit);
        // One early tap per kind is enough. An accepted one would add stems or change a resting
        // frame, and either comparison below would show it.
        if (i == 0 && c.tapDuring) {
            w.ticks(2);
            w.tapAt(*o, c.hit);
        }
        w.ticks(40);
        rests.push_back(o->currentFrame());
        EXPECT_FALSE(o->isPlaying());
    }
    EXPECT_EQ(w.stems(), c.stems);
    EXPECT_EQ(rests, c.rests);
}

// A gesture may be silent: Chambre_Car_A has two rests, 13 and 1, but one cue, so its second touch
// plays back without a sound. The generated test names are the kinds themselves, which therefore
// have to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Shipped, PirateBedroomTapCycles,
    testing::Values(
        CycleCase{"Pirate_Flag", {20, 10}, 1, {"Flag_", "Flag_", "Flag_", "Flag_"}, {6, 11, 1, 6}},
        CycleCase{"Pirate_Perroquet",
                  {0, 0},
                  1,
                  {"Feather_", "Parrot_", "Feather_", "Parrot_", "Feather_", "Parrot_"},
                  {12, 23, 1}},
        CycleCase{"Pirate_Tonneau_C",
                  {0, -35},
                  1,
                  {"Wood_Barrel_Hit_", "Wood_Impact_", "Wood_Barrel_Hit_", "Wood_Impact_"},
                  {23, 1}},
        CycleCase{"Pirate_Hill_A", {0, -30}, 4, {"Doing_", "Doing_"}, {4, 4}, false},
        CycleCase{"Chambre_Car_A", {0, -20}, 1, {"Car_Klaxon_"}, {13, 1}},
        CycleCase{"Chambre_Cubes", {-14, -17}, 4, {"Doing_", "Doing_"}, {30, 4}},
        CycleCase{"Chambre_Tableau_B", {0, 20}, 1, {"Pok_", "Pok_", "Pok_"}, {8, 17, 1}},
        CycleCase{"Chambre_Lampe_Chevet", {0, -30}, 1, {"Wood_Plank_Hit_", "Wood_Plank_Hit_", "Wood_Plank_Hit_"}, {7, 13, 1}},
        // The rug moves one frame per touch; the sixth runs the rest of its timeline back to frame 1.
        CycleCase{"Chambre_Tapis",
                  {0, 0},
                  1,
                  {"Grass_Hit_", "Grass_Hit_", "Grass_Hit_", "Grass_Hit_", "Grass_Hit_", "Grass_Hit_", "Grass_Hit_"},
                  {2, 3, 4, 5, 6, 1, 2},
                  false}),
    [](const auto& p) { return std::string(p.param.kind); });

TEST(CataloguePirateBedroom, TheTrumpetIsRaisedSilentlyAndSoundsOnItsTenthFrame) {
    ShippedArtWorld w;
    auto t = w.place("Chambre_Trompette", "t", 400, 400);
    w.tapAt(*t, {0, 0});
    // The tap leaves the trumpet on frame 2, so seven ticks bring it to 9, still silent, and one
    // more to frame 10 with its sound.
    ASSERT_EQ(t->currentFrame(), 2);
    w.ticks(7);
    EXPECT_EQ(t->currentFrame(), 9);
    EXPECT_TRUE(w.cues().empty());
    w.ticks(1);
    EXPECT_EQ(w.stems(), (std::vector<std::string>{"Trumpet_"}));
}

TEST(CataloguePirateBedroom, ThePalmDropsACoconutOnOneShakeInFourAndTheCoconutsStay) {
    ShippedArtWorld w;
    auto mesh = w.place("Pirate_Palmier_Mesh", "Palmier_1", 400, 500);
    ASSERT_TRUE(mesh);
    auto* palm = mesh->childByName("Palmier");
    ASSERT_TRUE(palm);
    // ⌈r·4⌉ = 1 only for r up to a quarter: the first, fourth and sixth shakes drop one.
    const std::vector<double> draws{0.1, 0.5, 0.9, 0.25, 0.3, 0.01, 0.99, 0.6};
    for (double r : draws) {
        // Three values per shake in the order they are drawn: the chance of a coconut, then the
        // two cue variants. With 0.5 both cues are number 2, which the counts at the end rely on;
        // a draw added to the palm would shift the values that follow.
        w.e.random().queue(r);
        w.e.random().queue(0.5);  // the creak
        w.e.random().queue(0.5);  // the rustle
        w.tapAt(*palm, {0, -20});
        w.ticks(40);
        // The palm has to be at rest again before the next draw, otherwise the following tap would
        // not count as a new shake.
        EXPECT_EQ(mesh->currentFrame(), 1);
        EXPECT_FALSE(mesh->isPlaying());
    }
    std::size_t coconuts = 0;
    for (std::size_t i = 0; i < mesh->numChildren(); ++i) {
        eng::Clip* c = mesh->childAt(i)->asClip();
        // The palm's other children are skipped, and asClip gives null for those that are no
        // clips.
        if (!c || !c->isA("Pirate_Coco_Fallen")) continue;
        ++coconuts;
        EXPECT_EQ(c->currentFrame(), 100) << "it lies where it fell";
        EXPECT_FALSE(c->isPlaying());
        // Where a coconut lands is not fixed here, so its x is held to the range from -100 to 0.
        EXPECT_LE(c->x(), 0.0f);
        EXPECT_GE(c->x(), -100.0f);
    }
    EXPECT_EQ(coconuts, 3u);
    EXPECT_EQ(w.timesHeard("Wood_Creak_2"), draws.size());
    EXPECT_EQ(w.timesHeard("Grass_Impact_2"), draws.size());
    // Once per coconut and not once per shake, so the five shakes without a drop must not play it.
    EXPECT_EQ(w.timesHeard("Pop_3"), 3u);
    EXPECT_EQ(w.timesHeard("Pok_3"), 3u) << "each fall ends with its third knock";
}

TEST(CataloguePirateBedroom, TheCrabHoldsItsPathStillWhileItSnapsAndLetsItGoAfter) {
    ShippedArtWorld w;
    auto path = w.place("Pirate_Crab_Path_A", "Crab_1", 300, 400);
    ASSERT_TRUE(path);
    auto* crab = path->childByName("Crab")->asClip();
    ASSERT_TRUE(crab);
    w.ticks(30);
    ASSERT_TRUE(path->isPlaying());
    EXPECT_LT(crab->currentFrame(), 10) << "idling in its loop";
    w.tapAt(*crab, {0, -16});
    // Taken after the tap has stopped the path; the later checks compare with this frame.
    const int held = path->currentFrame();
    EXPECT_FALSE(path->isPlaying());
    EXPECT_EQ(w.stems(), (std::vector<std::string>{"Clac_"}));
    w.ticks(40);
    w.tapAt(*crab, {0, -16});  // a second snap starts over and the path stays where it is
    EXPECT_EQ(w.stems(), (std::vector<std::string>{"Clac_", "Clac_"}));
    // By now 130 ticks have passed since the first snap, enough for it to have reached frame 109,
    // but only 90 since the second. The path still waiting shows that the second tap really
    // started the gesture over.
    w.ticks(90);
    EXPECT_EQ(path->currentFrame(), held);
    EXPECT_FALSE(path->isPlaying());
    // At 110 ticks after the second tap frame 109 is behind the crab, so the path moves on from
    // where it was held.
    w.ticks(20);
    EXPECT_TRUE(path->isPlaying()) << "frame 109 lets the path go on";
    EXPECT_GT(path->currentFrame(), held);
    EXPECT_LT(crab->currentFrame(), 10) << "back in its loop";
}

TEST(CataloguePirateBedroom, TheCoconutAndTheExplodingBarrelAnswerOneTouchAndAreGone) {
    ShippedArtWorld w;
    auto coco = w.place("Pirate_Coco_2", "Coco_2", 300, 400);
    w.tapAt(*coco, {0, -13});
    // A second tap straight after the first must add no cue; the list below holds a single one.
    w.tapAt(*coco, {0, -13});
    w.ticks(12);
    EXPECT_TRUE(coco->disposed());
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Wood_Hit_1"}));

    // The barrel shakes its parent and then leaves it, so it gets a parent of its own, where both
    // the shift and the number of children can be read.
    auto scene = std::make_shared<eng::Clip>(w.e, nullptr);
    w.root->addChild(scene);
    auto barrel = w.e.create("Pirate_Tonneau_A", "Tonneau_A");
    ASSERT_TRUE(barrel);
    scene->addChild(barrel);
    barrel->setPosition(300, 600);
    w.tapAt(*barrel, {0, -35});
    w.tapAt(*barrel, {0, -35});
    float deepest = 0;
    for (int i = 0; i < 4; ++i) {
        w.ticks(1);
        // The scene may be shifted either way and swings back, so the largest distance is kept
        // over the four ticks.
        deepest = std::max(deepest, std::abs(scene->y()));
    }
    EXPECT_GT(deepest, 5.0f) << "the blast shakes the beach";
    EXPECT_TRUE(barrel->disposed());
    // Checked together with disposed(): the barrel has to be out of its parent's list as well as
    // marked as gone.
    EXPECT_EQ(scene->numChildren(), 0u);
    EXPECT_EQ(w.stems(), (std::vector<std::string>{"Wood_Hit_", "Explosion_", "Wood_Impact_"}));
    w.ticks(40);
    // The shake runs on after the barrel has gone and has to bring the scene back to exactly zero.
    EXPECT_FLOAT_EQ(scene->y(), 0.0f);
}

TEST(CataloguePirateBedroom, ABushRustlesTwiceThenShakesItselfOutAndCountsAgain) {
    ShippedArtWorld w;
    auto bush = w.place("Pirate_Bush_A", "Bush_A", 300, 400);
    // Six touches make two rounds of three: two light rustles, then the strong one. The fourth
    // sounding like the first shows that the count begins again.
    for (int i = 0; i < 6; ++i) {
        w.tapAt(*bush, {0, -36});
        w.ticks(40);
        EXPECT_EQ(bush->currentFrame(), 1);
        EXPECT_FALSE(bush->isPlaying());
    }
    EXPECT_EQ(w.stems(), (std::vector<std::string>{"Grass_Hit_", "Grass_Hit_", "Grass_Impact_", "Grass_Hit_",
                                                   "Grass_Hit_", "Grass_Impact_"}));
}

TEST(CataloguePirateBedroom, TheChestThatHoldsTheHeartOpensAndClosesLikeTheOthers) {
    ShippedArtWorld w;
    auto chest = w.place("Pirate_Trésor_A", "Coffre_2", 300, 400);
    auto* heart = chest->childByName("Coeur");
    ASSERT_TRUE(heart);
    // Shown before the touches, so the chest is opened and closed with the heart visible in it.
    heart->setVisible(true);
    w.tapAt(*chest, {0, -20});
    w.ticks(20);
    EXPECT_EQ(chest->currentFrame(), 9);
    w.tapAt(*chest, {0, -20});
    w.ticks(20);
    EXPECT_EQ(chest->currentFrame(), 1);
    // The same object has to be there after opening and closing; a heart created anew on the way
    // back to frame 1 would lose the visibility set above.
    EXPECT_EQ(chest->childByName("Coeur"), heart);
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Door_Open_5", "Door_Close_5"}));
}

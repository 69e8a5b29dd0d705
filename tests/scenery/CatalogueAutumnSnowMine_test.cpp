// The autumn wood, snowy mountain and mine kinds as registered, played on the shipped art of levels 5, 7 and 8.
#include <gtest/gtest.h>

#include <cctype>

#include "SceneryWorld.h"
#include "scenery/SceneryTables.h"

using namespace scenery;

namespace {

// Plays kinds from the scenery table on the shipped art and compares the cues heard and the frames
// reached with written-out expectations. The world loads the art once in its constructor; a test
// then places a kind, taps it at a point found from its drawing or on the stage, and lets ticks
// pass. Random values are queued before the placement or tick that draws them, because they are
// handed out in order. takeStems reads on from a mark it moves itself, so two calls in one test
// never report the same cue twice.
struct ShippedWorld : SceneryWorld {
    ShippedWorld() : SceneryWorld(R"({"symbols":{}})") {
        e.art().loadFolder(std::string(ZIBOU_SOURCE_DIR) + "/assets/art", problems);
    }
    void tapOn(const eng::DisplayObject& o, float dx = 0, float dy = 0) {
        const eng::Point p = o.localToGlobal({dx, dy});
        tap(p.x, p.y);
    }
    // The cues played since the last call, each without its number: "Snow_Ice_3" reads "Snow_Ice_".
    std::vector<std::string> takeStems() {
        std::vector<std::string> out;
        const std::vector<std::string> all = cues();
        // cues() returns the whole history since the world was made, so reading starts at the mark
        // left by the previous call.
        for (std::size_t i = seen_; i < all.size(); ++i) {
            std::string c = all[i];
            while (!c.empty() && std::isdigit(static_cast<unsigned char>(c.back()))) c.pop_back();
            out.push_back(c);
        }
        // Moving the mark to the end makes a second call with nothing new played return an empty
        // list.
        seen_ = all.size();
        return out;
    }

private:
    std::size_t seen_ = 0;
};

using Stems = std::vector<std::string>;

}  // namespace

TEST(CatalogueAutumnSnowMine, EveryNameIsAScriptedInstanceOfItsRowsBehaviourOnTheShippedArt) {
    ShippedWorld w;
    // An empty table would make the loops below run zero times and the test pass without checking
    // a single kind.
    ASSERT_FALSE(AutumnSnowMineKinds().empty());
    for (const SceneryKind& k : AutumnSnowMineKinds())
        for (const std::string& name : k.names) {
            SCOPED_TRACE(name);
            const eng::Symbol* art = w.e.art().find(name);
            ASSERT_TRUE(art) << "the art draws every kind";
            // A program that names a frame beyond the drawing's last one could never reach it, so
            // the art needs at least as many frames as the highest the row uses.
            EXPECT_GE(art->frames, KindProgram(k).highestFrame());
            auto c = w.e.create(name);
            ASSERT_TRUE(c);
            EXPECT_TRUE(dynamic_cast<Scripted*>(c.get()));
            // Plain rows are left out of the class check; for them being a Scripted instance with
            // its slots is enough.
            if (k.behaviour != Behaviour::Plain) {
                EXPECT_TRUE(c->isA(BehaviourName(k.behaviour)));
            }
            for (const std::string& slot : k.slots) EXPECT_TRUE(c->childByName(slot)) << slot;
        }
}

namespace {
// One kind with its expected gestures. Both lists need one entry per touch: the number of touches
// comes from cues, and a rests list of another length fails the final comparison.
struct CycleCase {
    const char* kind;
    std::vector<Stems> cues;  // per touch, each after the previous gesture has ended
    std::vector<int> rests;   // where the playhead stands after each gesture
};
// googletest finds this by argument lookup, so it has to stay in the namespace of CycleCase;
// failures then show the kind's name.
void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.kind; }
class AutumnSnowMineTapCycles : public testing::TestWithParam<CycleCase> {};
}  // namespace

// Collects the cues and resting frame of each touch and compares them at the end. Neige_Sommet_A,
// for instance, rests on 5, 9, 13 and then 1, so its fourth gesture closes the cycle and the fifth
// touch rests on 5 again.
TEST_P(AutumnSnowMineTapCycles, EachTouchPlaysTheNextGestureWithItsCuesThenStartsOver) {
    const CycleCase c = GetParam();
    ShippedWorld w;
    auto o = w.place(c.kind, "o", 400, 300);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->currentFrame(), 1);
    EXPECT_FALSE(o->isPlaying());
    std::vector<Stems> cues;
    std::vector<int> rests;
    // The taps aim at childAt(0), so a kind without children has to stop the test here.
    ASSERT_GT(o->numChildren(), 0u);
    for (std::size_t i = 0; i < c.cues.size(); ++i) {
        w.tapOn(*o->childAt(0));  // its drawing, wherever the last gesture left it (a fruit lies on the ground)
        // The extra tap comes one tick into the first gesture. Were it accepted, its cues would
        // join the first entry or the playhead would rest elsewhere, and the comparison below
        // would fail.
        if (i == 0) {
            w.ticks(1);
            w.tapOn(*o->childAt(0));  // during the gesture: nothing changes
        }
        // The wait has to outlast the longest gesture in the table, or the next touch would fall
        // inside it and be ignored.
        w.ticks(45);
        cues.push_back(w.takeStems());
        rests.push_back(o->currentFrame());
        EXPECT_FALSE(o->isPlaying());
    }
    EXPECT_EQ(cues, c.cues);
    EXPECT_EQ(rests, c.rests);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, AutumnSnowMineTapCycles,
    testing::Values(
        CycleCase{"Neige_Sommet_A",
                  {{"Snow_Ice_"}, {"Snow_Ice_"}, {"Snow_Ice_"}, {"Snow_Ice_"}, {"Snow_Ice_"}},
                  {5, 9, 13, 1, 5}},
        CycleCase{"Neige_Bonhomme2Neige_B",
                  {{"Doing_", "Snow_Dry_", "Snow_Dry_"}, {"Doing_", "Snow_Dry_"}, {"Doing_", "Snow_Dry_", "Snow_Dry_"}},
                  {10, 1, 10}},
        CycleCase{"Autumn_Fruit_B", {{"Pop_", "Pok_"}, {"Pop_", "Pok_"}}, {22, 1}},
        CycleCase{"Mine_Panneau_B",
                  {{"Wood_Creak_", "Wood_Hit_"}, {"Doing_", "Wood_Hit_"}, {"Doing_", "Wood_Hit_"}},
                  {7, 16, 1}},
        CycleCase{"Mine_Pelle", {{"Doing_", "Metal_Cling_", "Grass_Hit_", "Metal_Hit_"}}, {1}},
        CycleCase{"Neige_Chalet_Porte", {{"Door_Open_"}, {"Door_Close_"}}, {5, 1}}),
    [](const auto& p) { return std::string(p.param.kind); });

// Both gems get two taps, yet three pairs of cues are expected: one from the gem that is gone
// after its first answer, two from the other. The gone gem still reads frame 12 in the second
// round, since nothing plays it any more.
TEST(CatalogueAutumnSnowMine, AGemThatRemovesItselfAnswersOnceAndTheOthersRestOnFrame12AndAnswerAgain) {
    ShippedWorld w;
    auto once = w.place("Mine_Diams_A", "once", 300, 300);
    auto again = w.place("Mine_Diams_C", "again", 600, 300);
    for (int i = 0; i < 2; ++i) {
        w.tap(300, 300);
        w.ticks(30);
        w.tap(600, 300);
        w.ticks(30);
        EXPECT_EQ(once->currentFrame(), 12);
        EXPECT_EQ(again->currentFrame(), 12);
        EXPECT_FALSE(again->isPlaying());
    }
    EXPECT_EQ(w.takeStems(), (Stems{"Ding_", "Pop_", "Ding_", "Pop_", "Ding_", "Pop_"}));
}

TEST(CatalogueAutumnSnowMine, ABurstingChimneyCloudHoldsItsPuffThenSendsAFreshOne) {
    ShippedWorld w;
    auto puff = w.place("Neige_Cheminée_Puff", "puff", 500, 500);
    puff->gotoAndPlay(80);  // the cloud has risen and shows
    auto* cloud = puff->childByName("Cloud")->asClip();
    ASSERT_TRUE(cloud);
    w.tapOn(*cloud);
    EXPECT_FALSE(puff->isPlaying()) << "the puff stops at once";
    // Read after the tap, so it is the frame the puff stopped on and not the 80 it was sent to.
    const int held = puff->currentFrame();
    EXPECT_EQ(w.takeStems(), (Stems{"Pshit_"}));
    while (cloud->currentFrame() < 74) w.e.tick();
    // The cloud is now on frame 74, the last one before the restart; the single tick that follows
    // brings frame 75, which sets the puff going.
    EXPECT_EQ(puff->currentFrame(), held);
    w.e.tick();
    EXPECT_EQ(cloud->currentFrame(), 75);
    EXPECT_TRUE(puff->isPlaying());
    // Frame 2 is accepted as well, since the puff may already advance within the tick that
    // restarts it.
    EXPECT_LE(puff->currentFrame(), 2) << "restarted from frame 1";
}

TEST(CatalogueAutumnSnowMine, TheChimneySmokeScattersEveryPuffButTheSixth) {
    ShippedWorld w;
    // Eight puffs draw four values each: rotation, x, y and start frame. With 0.75 throughout they
    // become 1.5, 5, 2.5 and 120; as the values are equal, the order of the draws is not checked.
    for (int i = 0; i < 8 * 4; ++i) w.e.random().queue(0.75);
    w.e.random().queue(0.125);  // must stay unused
    auto smoke = w.place("Neige_Cheminée_Fumée", "smoke");
    for (int i = 1; i <= 9; ++i) {
        const std::string name = "FX_Fumee_0" + std::to_string(i);
        SCOPED_TRACE(name);
        auto* puff = smoke->childByName(name)->asClip();
        ASSERT_TRUE(puff);
        if (i == 6) {
            EXPECT_EQ(puff->currentFrame(), 1);
            EXPECT_FALSE(puff->scripted()) << "keeps its drawn place";
            continue;
        }
        EXPECT_FLOAT_EQ(puff->rotation(), 1.5f);
        EXPECT_FLOAT_EQ(puff->x(), 5.0f);
        EXPECT_FLOAT_EQ(puff->y(), 2.5f);
        EXPECT_EQ(puff->currentFrame(), 120);
        EXPECT_TRUE(puff->isPlaying());
    }
    // The 33rd value is still next in the queue, so exactly 32 were drawn and the sixth puff took
    // none.
    EXPECT_EQ(w.e.random().next(), 0.125);
}

TEST(CatalogueAutumnSnowMine, AFlakeKeepsTheSizeItsFirstFrameGaveItWhileItFalls) {
    ShippedWorld w;
    w.e.random().queue(0.5);  // scale 0.75
    w.e.random().queue(0.8);  // frame 160
    auto flake = w.place("Neige_FX_Flocon2", "flake");
    EXPECT_FLOAT_EQ(flake->scaleX(), 0.75f);
    EXPECT_FLOAT_EQ(flake->scaleY(), 0.75f);
    EXPECT_EQ(flake->currentFrame(), 160);
    w.e.random().queue(0.0);  // would shrink it to half were frame 1 run again
    w.ticks(400);
    EXPECT_FLOAT_EQ(flake->scaleX(), 0.75f);
    EXPECT_TRUE(flake->isPlaying());
    // Four hundred ticks from frame 160 lead far past 176 unless the playhead has come round, so
    // the unchanged scale holds across a loop.
    EXPECT_LE(flake->currentFrame(), 176);
}

TEST(CatalogueAutumnSnowMine, ATouchedHedgehogFreezesItsWalkUntilItsReactionLetsItGoOn) {
    ShippedWorld w;
    auto path = w.place("Automn_Herisson_Path_A", "Herisson_1", 300, 500);
    w.ticks(30);
    auto* hog = path->childByName("Herisson")->asClip();
    ASSERT_TRUE(hog);
    // The tap lands 20 units above the hedgehog's origin, on its body.
    w.tapOn(*hog, 0, -20);
    EXPECT_FALSE(path->isPlaying());
    const int held = path->currentFrame();
    EXPECT_EQ(hog->currentLabel(), "Touch");
    while (hog->currentFrame() < 109) w.e.tick();
    EXPECT_EQ(path->currentFrame(), held) << "the walk stands still through the reaction";
    // The reaction passes from frame 109 to 110 in this tick, and that is where the walk is
    // released.
    w.e.tick();
    EXPECT_TRUE(path->isPlaying());
    EXPECT_EQ(w.takeStems(), (Stems{"Doing_", "Grass_Hit_"}));
}

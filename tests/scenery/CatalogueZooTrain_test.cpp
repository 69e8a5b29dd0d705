// The zoo and train kinds as registered, played on the shipped art of levels 1 and 2.
#include <gtest/gtest.h>

#include "mechanics/Vehicles.h"

#include "ShippedArtWorld.h"
#include "scenery/SceneryTables.h"

using namespace scenery;

TEST(CatalogueZooTrain, EveryNameIsAScriptedInstanceOfItsRowsBehaviourOnTheShippedArt) {
    ShippedArtWorld w;
    ExpectEveryNameScripted(w, ZooTrainKinds());
}

namespace {
struct CycleCase {
    const char* kind;
    std::vector<std::string> families;  // the cues of each touch, each after the previous gesture ended
    std::vector<int> rests;             // where the playhead stands after each gesture
};
void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.kind; }
class ZooTrainTapCycles : public testing::TestWithParam<CycleCase> {};
}  // namespace

// The art's gestures must lie between the row's stops: a gesture that runs past the next stop, or a
// stop the art adds on its own, shows here as a wrong resting frame or a missing cue.
TEST_P(ZooTrainTapCycles, EachTouchPlaysTheNextGestureWithItsCueThenStartsOver) {
    const CycleCase c = GetParam();
    ShippedArtWorld w;
    auto o = w.place(c.kind, "o", 400, 300);
    ASSERT_TRUE(o);
    w.ticks(6);
    const int rest = o->currentFrame();
    EXPECT_FALSE(o->isPlaying()) << "at rest before the first touch";
    std::vector<int> rests;
    for (std::size_t i = 0; i < c.rests.size(); ++i) {
        w.tapOn(*o);
        if (i == 0) {
            w.ticks(2);
            if (o->isA("Meca_Touch_Play")) w.tapOn(*o);  // during the gesture: nothing changes
        }
        w.ticks(80);
        rests.push_back(o->currentFrame());
        EXPECT_FALSE(o->isPlaying());
    }
    EXPECT_EQ(w.stems(), c.families);
    EXPECT_EQ(rests, c.rests);
    EXPECT_EQ(rests.back(), rest) << "the last gesture brings it back to where it rested";
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, ZooTrainTapCycles,
    testing::Values(
        CycleCase{"Zoo_Bird_A",
                  {"Pouet_", "Feather_", "Pouet_", "Feather_", "Pouet_", "Feather_"},
                  {17, 38, 1}},
        CycleCase{"Zoo_Girafe", {"Pouet_", "Doing_", "Doing_", "Pouet_"}, {17, 1}},
        CycleCase{"Zoo_Paon", {"Chicken_", "Woosh_", "Chicken_", "Woosh_"}, {12, 1}},
        CycleCase{"Zoo_Rocher_B", {"Rock_Hit_", "Rock_Impact_"}, {1}},
        CycleCase{"Zoo_Arbre_Tronc", {"Bongos_"}, {1}},
        CycleCase{"Train_Cactus_A", {"Wood_Creak_", "Wood_", "Wood_"}, {10, 21, 1}},
        CycleCase{"Train_Vache_A", {"Cow_", "Cow_", "Cow_", "Cow_"}, {11, 21, 31, 1}},
        CycleCase{"Train_Wagon_Door_A", {"Door_Open_", "Door_Close_"}, {12, 1}},
        CycleCase{"Train_Wagon_Passager_Fenetre", {"Car_Window_", "Car_Window_"}, {10, 1}},
        CycleCase{"Train_Marchandises_B", {"Splash_"}, {20, 1}},
        CycleCase{"Train_Cheval_B", {"Horse_", "Horse_"}, {4, 4}},
        CycleCase{"Train_Poule_B", {"Chicken_"}, {4}},
        CycleCase{"Train_Rock_A", {"Rock_Hit_", "Rock_Impact_"}, {4}}),
    [](const auto& p) { return std::string(p.param.kind); });

TEST(CatalogueZooTrain, TheLionRoarsTwiceThenMeowsAndIgnoresTouchesDuringItsRoar) {
    ShippedArtWorld w;
    auto lion = w.place("Zoo_Lion", "Lion", 400, 300);
    ASSERT_TRUE(lion);
    w.ticks(200);  // the idle loop comes round past its end more than once: the series must not restart
    for (int i = 0; i < 4; ++i) {
        w.tapOn(*lion);
        EXPECT_EQ(lion->currentLabel(), "Touch");
        w.tapOn(*lion);  // during the roar: ignored
        w.ticks(40);
        EXPECT_EQ(lion->currentLabel(), "Loop");
    }
    EXPECT_EQ(w.stems(), (std::vector<std::string>{"Lion_Roar_", "Lion_Roar_", "Cat_Meow_", "Lion_Roar_"}));
}

TEST(CatalogueZooTrain, CountedKindsSwayTwiceThenBreakAndAnswerAgainAfterwards) {
    ShippedArtWorld w;
    auto stage = w.place("Level1");  // the foliage drops its leaves into its own parent
    ASSERT_TRUE(stage);
    auto* bush = stage->childByName("Buisson_1")->asClip();
    auto crates = w.place("Train_Marchandise_A", "crates", 500, 200);
    ASSERT_TRUE(bush && crates);
    w.ticks(6);
    EXPECT_EQ(crates->currentFrame(), 4) << "plays its first frames once and rests";

    std::vector<int> bushRests, crateRests;
    for (int i = 0; i < 4; ++i) {
        w.tapOn(*bush);
        w.tapOn(*crates);
        if (i == 2) {
            EXPECT_EQ(w.countOf(*stage, "Zoo_Arbre_Feuille_FX"), 1) << "the third touch drops leaves";
            w.tapOn(*crates);  // during the break: only counted
        }
        w.ticks(50);
        bushRests.push_back(bush->currentFrame());
        crateRests.push_back(crates->currentFrame());
    }
    EXPECT_EQ(bushRests, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(crateRests, (std::vector<int>{4, 4, 24, 4})) << "after the break the crates answer with a wobble again";
    EXPECT_EQ(w.stems(),
              (std::vector<std::string>{"Grass_Hit_", "Wood_Plank_Hit_", "Grass_Hit_", "Wood_Plank_Hit_",
                                        "Grass_Impact_", "Wood_Impact_", "Grass_Hit_", "Wood_Plank_Hit_"}));
    w.tapOn(*crates);
    w.ticks(30);
    EXPECT_EQ(crates->currentFrame(), 24) << "the touch counted during the break makes this one break again";
    EXPECT_EQ(w.stems().back(), "Wood_Impact_");
    w.ticks(60);
    EXPECT_EQ(w.countOf(*stage, "Zoo_Arbre_Feuille_FX"), 0) << "the leaves are gone after their frame 76";
}

TEST(CatalogueZooTrain, TheWaterTankStepsOneSplashPerTouchThenDrainsBackToFrameOne) {
    ShippedArtWorld w;
    auto tank = w.place("Train_Water", "Water_Wagon", 400, 300);
    ASSERT_TRUE(tank);
    for (int i = 0; i < 11; ++i) {
        w.tapOn(*tank);
        w.ticks(3);
        if (i < 10) {
            EXPECT_EQ(tank->currentFrame(), i + 2);
        }
    }
    w.ticks(20);
    EXPECT_EQ(tank->currentFrame(), 1);
    EXPECT_FALSE(tank->isPlaying());
    EXPECT_EQ(w.stems(), std::vector<std::string>(9, "Water_Splash_"));
}

TEST(CatalogueZooTrain, TheSteamComesToTheFrontAndHoldsTheLocomotiveWhileItPuffs) {
    ShippedArtWorld w;
    auto loco = std::dynamic_pointer_cast<Meca_Train_Object>(w.place("Train_Locomotive", "Loco", 500, 656));
    ASSERT_TRUE(loco);
    loco->Vitesse = 0;  // held at the station on its track, so that the tap finds the steam where it was
    auto* steam = loco->childByName("Vapeur")->asClip();
    ASSERT_TRUE(steam);
    loco->play();
    w.tapOn(*steam);
    EXPECT_EQ(loco->childIndex(steam), static_cast<int>(loco->numChildren()) - 1);
    EXPECT_FALSE(loco->isPlaying());
    w.ticks(14);
    EXPECT_TRUE(loco->isPlaying()) << "frame 13 lets the locomotive go again";
    EXPECT_EQ(steam->currentFrame(), 13);
    // The locomotive, set going, whistles on its frame 2; the steam hisses.
    EXPECT_EQ(w.stems(), (std::vector<std::string>{"Train_", "Pshit_"}));
}

TEST(CatalogueZooTrain, CoalAnswersOneTouchOnlyAndTheSmokeLookIsOneOfItsTwoFrames) {
    ShippedArtWorld w;
    auto coal = w.place("Train_Charbon", "coal", 400, 300);
    ASSERT_TRUE(coal);
    w.tapOn(*coal);
    w.ticks(30);
    w.tapOn(*coal);
    w.ticks(30);
    EXPECT_EQ(coal->currentFrame(), 17);
    EXPECT_EQ(w.stems(), (std::vector<std::string>{"Grass_Impact_"}));

    for (double r : {0.3, 0.8}) {
        w.e.random().queue(r);
        auto look = w.place("Train_Fumée_Random");
        ASSERT_TRUE(look);
        w.ticks(3);
        EXPECT_EQ(look->currentFrame(), r < 0.75 ? 2 : 3);
        EXPECT_FALSE(look->isPlaying());
    }
}

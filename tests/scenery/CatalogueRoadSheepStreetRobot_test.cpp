// The road, meadow, street and factory kinds as registered, played on the shipped art of levels 10,
// 12, 14 and 15.
#include <gtest/gtest.h>

#include "mechanics/Vehicles.h"

#include "ShippedArtWorld.h"
#include "platform/SvgRaster.h"
#include "scenery/SceneryTables.h"

using namespace scenery;

namespace {

// Taps land on painted pixels only, as in play: a car's body is drawn over its windows' frames.
struct PaintedWorld : ShippedArtWorld {
    eng::RasterMasks masks{std::string(ZIBOU_BINARY_DIR) + "/raster-cache-tests"};
    PaintedWorld() { e.setPixelHitTester(&masks); }
};

}  // namespace

TEST(CatalogueRoadSheepStreetRobot, EveryNameIsAScriptedInstanceOfItsRowsBehaviourOnTheShippedArt) {
    PaintedWorld w;
    ExpectEveryNameScripted(w, RoadSheepStreetRobotKinds());
}

namespace {
struct CycleCase {
    const char* kind;
    int settle;                     // ticks before the first touch, for kinds that play into their first stop
    std::vector<std::string> cues;  // every cue heard, one touch after the other gesture has ended
    std::vector<int> rests;         // where the playhead stands after each gesture
    eng::Point at{};                // where it is touched, in its own coordinates
};
void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.kind; }
class TapCycles : public testing::TestWithParam<CycleCase> {};
}  // namespace

TEST_P(TapCycles, EachTouchPlaysTheNextGestureWithItsCueThenStartsOver) {
    const CycleCase c = GetParam();
    PaintedWorld w;
    auto o = w.place(c.kind, "o", 400, 300);
    ASSERT_TRUE(o);
    w.ticks(c.settle);
    EXPECT_FALSE(o->isPlaying());
    std::vector<int> rests;
    for (std::size_t i = 0; i < c.rests.size(); ++i) {
        w.e.random().queue(0.5);  // the middle cue of each one-of list
        w.e.random().queue(0.5);
        w.tapAt(*o, {c.at.x, c.at.y});
        if (i == 0) {
            w.ticks(2);
            w.tapAt(*o, {c.at.x, c.at.y});  // during the gesture: nothing changes
        }
        w.ticks(40);
        rests.push_back(o->currentFrame());
        EXPECT_FALSE(o->isPlaying());
    }
    EXPECT_EQ(w.cues(), c.cues);
    EXPECT_EQ(rests, c.rests);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, TapCycles,
    testing::Values(CycleCase{"Car_A_Vitre_AV", 0, {"Car_Window_2", "Car_Window_2"}, {14, 1}},
                    CycleCase{"Camion_Vitre_AV", 0, {"Car_Window_2", "Car_Window_2"}, {15, 1}},
                    CycleCase{"Car_C1_Coffre", 3, {"Pok_1", "Pok_2"}, {15, 3}},
                    CycleCase{"Car_Divers_B", 0, {"Metal_Hit_3", "Metal_Hit_3"}, {1, 1}},
                    CycleCase{"Camion_Echelle", 0, {"Mecanic_2", "Mecanic_1"}, {10, 1}},
                    CycleCase{"Sheep_Tree_A", 0,
                              {"Wood_Creak_2", "Grass_Impact_2", "Wood_Creak_2", "Grass_Impact_2", "Wood_Creak_2",
                               "Grass_Impact_2"},
                              {16, 31, 1}},
                    CycleCase{"Rue_Store_A", 0, {"Door_Open_5", "Door_Close_5"}, {10, 1}, {0, -26}},  // the roll
                    CycleCase{"Rue_Antenne_A", 0, {"Pop_5", "Pop_5", "Pop_5"}, {9, 17, 1}},
                    CycleCase{"Rue_Poubelle", 0, {"Metal_Impact_2", "Metal_Close_2"}, {1}},
                    // the fourth touch plays out the last frames silently
                    CycleCase{"Rue_Street_Light", 0, {"Doing_6", "Doing_6", "Doing_6"}, {10, 20, 30, 1}, {0, -100}}),
    [](const auto& p) { return std::string(p.param.kind); });

TEST(CatalogueRoadSheepStreetRobot, ARolledDownCarWindowAnswersTheNextTouchThroughItsOpening) {
    PaintedWorld w;
    auto car = std::dynamic_pointer_cast<Meca_Car_Object>(w.place("Car_A1", "car", 500, 400));
    ASSERT_TRUE(car);
    car->Vitesse = car->MaxVitesse = 0;  // parked, so that both taps find the pane where it was
    auto* pane = car->childByName("Vitre_AV");
    ASSERT_TRUE(pane);
    w.e.random().queue(0.0);
    w.tapAt(*pane, {0, 0});
    w.ticks(30);
    EXPECT_EQ(pane->asClip()->currentFrame(), 14) << "down";
    w.e.random().queue(0.99);
    w.tapAt(*pane, {0, 0});  // where the glass was: the car's body does not take it
    w.ticks(30);
    EXPECT_EQ(pane->asClip()->currentFrame(), 1) << "up again";
    // Each touch reaches the car too, which honks.
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Car_Klaxon_1", "Car_Window_1", "Car_Klaxon_1", "Car_Window_3"}));
}

TEST(CatalogueRoadSheepStreetRobot, ADoormatStepsOneLookPerTouchAndComesBackToItsFirst) {
    PaintedWorld w;
    auto mat = w.place("Rue_Paillasson", "Paillasson_1", 400, 300);
    ASSERT_TRUE(mat);
    std::vector<int> looks;
    for (int i = 0; i < 6; ++i) {
        w.tap(400, 300);
        w.ticks(3);
        looks.push_back(mat->currentFrame());
    }
    EXPECT_EQ(looks, (std::vector<int>{2, 3, 4, 5, 6, 1}));
    EXPECT_FALSE(mat->isPlaying());
    EXPECT_EQ(w.cues().size(), 6u) << "one knock per touch";

    // The level script starts a mat on any look; from the last one a single touch brings it home.
    mat->gotoAndStop(6);
    const std::size_t before = w.cues().size();
    w.tap(400, 300);
    w.ticks(3);
    EXPECT_EQ(mat->currentFrame(), 1);
    EXPECT_FALSE(mat->isPlaying());
    EXPECT_EQ(w.cues().size(), before + 1);
}

TEST(CatalogueRoadSheepStreetRobot, ARockRattlesThenLandsWithAShakeOfTheScene) {
    PaintedWorld w;
    auto rock = w.place("Sheep_Rock_A", "rock", 400, 300);
    ASSERT_TRUE(rock);
    w.ticks(5);
    EXPECT_EQ(rock->currentFrame(), 4) << "rests before its touch segment";
    w.e.random().queue(0.5);
    w.e.random().queue(0.0);
    w.tap(400, 280);
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Rock_Hit_3"}));
    while (rock->currentFrame() < 48) w.e.tick();
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Rock_Hit_3", "Rock_Impact_1"}));
    EXPECT_GT(w.root->y(), 0.0f) << "the scene drops on the landing";
    w.ticks(30);
    EXPECT_FLOAT_EQ(w.root->y(), 0.0f);
}

TEST(CatalogueRoadSheepStreetRobot, TheBushRustlesTwiceThenBursts) {
    PaintedWorld w;
    auto bush = w.place("Sheep_Bush_A", "bush", 400, 300);
    ASSERT_TRUE(bush);
    std::vector<std::string> labels;
    for (int i = 0; i < 3; ++i) {
        w.e.random().queue(0.5);
        w.e.random().queue(0.5);
        w.tap(400, 270);
        labels.emplace_back(bush->currentLabel());
        w.ticks(40);
        EXPECT_EQ(bush->currentFrame(), 1);
        EXPECT_FALSE(bush->isPlaying());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Touch", "Touch", "Destroy"}));
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Grass_Hit_3", "Grass_Hit_3", "Grass_Hit_3", "Grass_Impact_2"}));
}

TEST(CatalogueRoadSheepStreetRobot, ALitLampGoesOutOnATouchAndLightsUpOnTheNext) {
    PaintedWorld w;
    auto lamp = w.place("Robot_Lampe_Jaune", "Lamp_2", 400, 300);
    ASSERT_TRUE(lamp);
    auto* s = dynamic_cast<Scripted*>(lamp.get());
    ASSERT_TRUE(s);
    EXPECT_EQ(lamp->currentLabel(), "STOP") << "dark until something lights it";
    EXPECT_FALSE(lamp->isPlaying());

    // As the level script does: every lamp starts lit.
    s->setVar("Etat", 1);
    lamp->gotoAndPlay("ON_Loop");
    w.ticks(60);
    EXPECT_EQ(lamp->currentLabel(), "ON_Loop") << "the lit stretch loops";

    w.e.random().queue(0.0);
    w.tap(400, 290);
    EXPECT_EQ(lamp->currentLabel(), "OFF");
    w.ticks(20);
    EXPECT_EQ(lamp->currentFrame(), 59);
    EXPECT_FALSE(lamp->isPlaying());
    EXPECT_EQ(s->var("Etat"), 0);

    w.e.random().queue(0.99);
    w.tap(400, 290);
    EXPECT_EQ(lamp->currentLabel(), "ON");
    w.ticks(100);
    EXPECT_EQ(lamp->currentLabel(), "ON_Loop");
    EXPECT_TRUE(lamp->isPlaying());
    EXPECT_EQ(s->var("Etat"), 1);
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Pok_1", "Bip_5", "Pok_3", "Bip_6"}));
}

TEST(CatalogueRoadSheepStreetRobot, AScrewAnswersOneTouchWithTwoCuesThenIsGone) {
    PaintedWorld w;
    auto screw = w.place("Robot_Vis_A", "Vis_1", 400, 300);
    ASSERT_TRUE(screw);
    w.e.random().queue(0.5);
    w.e.random().queue(0.0);
    w.tap(400, 300);
    w.tap(400, 300);  // one touch only
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Pop_3", "Metal_Cling_1"}));
    w.ticks(14);
    EXPECT_TRUE(screw->disposed());
    EXPECT_EQ(w.root->numChildren(), 0u);
}

TEST(CatalogueRoadSheepStreetRobot, TheFactoryFloorStacksItsChildrenFromTheTopOfTheScreenDown) {
    SceneryWorld w(R"({"symbols":{
      "Box": {"frames": 1},
      "Robot_Container": {"layers": [
        {"symbol": "Box", "name": "low",    "keys": [{"f": 1, "x": 0, "y": 500}]},
        {"symbol": "Box", "name": "high",   "keys": [{"f": 1, "x": 0, "y": 100}]},
        {"symbol": "Box", "name": "middle", "keys": [{"f": 1, "x": 0, "y": 300}]},
        {"symbol": "Box", "name": "top",    "keys": [{"f": 1, "x": 0, "y": -20}]}]}
    }})");
    auto floor = w.place("Robot_Container", "Robots");
    ASSERT_TRUE(floor);
    std::vector<std::string> order;
    for (std::size_t i = 0; i < floor->numChildren(); ++i) order.push_back(floor->childAt(i)->name());
    EXPECT_EQ(order, (std::vector<std::string>{"top", "high", "middle", "low"})) << "the lowest on the screen in front";
}

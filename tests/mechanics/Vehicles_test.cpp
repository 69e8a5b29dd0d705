// The road's cars and lights, the train, the mine carts and the jeep: their movement rules, and every
// kind answering a tap with its own sound on the shipped art.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/Classes.h"
#include "level/VehicleLevels.h"
#include "mechanics/Vehicles.h"
#include "scenery/ShippedArtWorld.h"
#include "shell/SoundControl.h"

namespace {

// The level classes are registered in the constructor, after the base world is built and before a
// test places anything, so the tests can place whole levels such as Level2 as well as single
// vehicles.
struct VehicleWorld : ShippedArtWorld {
    VehicleWorld() { RegisterLevelClasses(e.registry()); }
    template <class T>
    std::shared_ptr<T> make(const std::string& kind, float x, float y) {
        // The kind serves as both symbol and instance name. A kind whose class is not a T makes
        // the cast null. The check below only records that failure and does not stop the test, so
        // the null pointer still reaches the caller.
        auto c = std::dynamic_pointer_cast<T>(place(kind, kind, x, y));
        EXPECT_TRUE(c) << kind;
        return c;
    }
};

// The named wheel must exist on the vehicle, because the child is used without a null check.
bool wheelTurns(eng::DisplayObject& v, const char* name) { return v.childByName(name)->asClip()->isPlaying(); }

}  // namespace

// Records how far the car moves on each tick after CanMove is cleared, then sets it again and
// checks that the speed returns exactly to 5.
TEST(Cars, BrakeByFifthsToRestThenDriveAgainToTheirSpeed) {
    VehicleWorld w;
    auto car = w.make<Meca_Car_Object>("Car_A1", 600, 500);
    w.ticks(1);
    ASSERT_FLOAT_EQ(car->x(), 595) << "drives left at 5 by default";
    car->CanMove = false;
    std::vector<float> steps;
    for (int i = 0; i < 30; ++i) {
        const float before = car->x();
        w.ticks(1);
        // The car drives left, so x falls and the distance rolled is the old x minus the new one.
        steps.push_back(before - car->x());
        if (i == 0) {
            EXPECT_FALSE(wheelTurns(*car, "Wheel_AV")) << "the wheels stop on the first tick of braking";
            EXPECT_FALSE(wheelTurns(*car, "Wheel_AR"));
        }
    }
    // The car moves first and slows afterwards, so the first braking tick still covers the full 5.
    // Each later step is 0.2 shorter: 4.8 on the second tick and 5 - 24 * 0.2 = 0.2 on the
    // twenty-fifth. The sum is 0.2 * (1 + 2 + ... + 25) = 65.
    EXPECT_NEAR(steps[0], 5, 1e-4);
    EXPECT_NEAR(steps[1], 4.8, 1e-4);
    EXPECT_NEAR(steps[24], 0.2, 1e-4);
    float total = 0;
    for (float s : steps) total += s;
    EXPECT_NEAR(total, 65, 1e-3) << "from 5 a car rolls 65 units and stands";
    EXPECT_FLOAT_EQ(steps[29], 0);
    car->CanMove = true;
    w.ticks(40);
    EXPECT_DOUBLE_EQ(car->Vitesse, 5) << "back to its full speed, not beyond";
    EXPECT_TRUE(wheelTurns(*car, "Wheel_AV"));
}

TEST(Cars, WrapAtTheEdgesOnlyWhileTheyMayDrive) {
    VehicleWorld w;
    struct Case {
        const char* sens;
        float from;
        bool canMove;
        float expected;
    };
    // At the default speed of 5, the first car goes from 1398 to 1403, past the right bound, and
    // is put at -400. The second goes from -398 to -403 and is put at 1400. The two halted cars
    // start outside the bounds and must not be moved back in.
    const Case cases[] = {
        {"ToTheRight", 1398, true, -400},   // passes 1400 and reappears on the same tick
        {"ToTheLeft", -398, true, 1400},
        {"ToTheLeft", -405, false, -405},   // halted beyond the bound: stays there
        {"ToTheRight", 1500, false, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sens) + " from " + std::to_string(c.from));
        auto car = w.make<Meca_Car_Object>("Car_B1", c.from, 500);
        car->MovingSens = c.sens;
        car->CanMove = c.canMove;
        // Clearing CanMove only starts the braking. With its speed left at 5, the car at -405
        // would still roll to -410 on this tick, so the speed is zeroed as well.
        if (!c.canMove) car->Vitesse = 0;
        w.ticks(1);
        EXPECT_FLOAT_EQ(car->x(), c.expected);
        car->removeFromParent();
    }
}

TEST(Cars, EveryKindHonksItsOwnHornOnATapAndStillDrives) {
    VehicleWorld w;
    const std::pair<const char*, const char*> kinds[] = {
        {"Car_A1", "Car_Klaxon_1"}, {"Car_A2", "Car_Klaxon_1"},   {"Car_A3", "Car_Klaxon_1"},
        {"Car_A4", "Car_Klaxon_1"}, {"Car_A5", "Car_Klaxon_1"},   {"Car_B1", "Car_Klaxon_4"},
        {"Car_B2", "Car_Klaxon_4"}, {"Car_B3", "Car_Klaxon_4"},   {"Car_B4", "Car_Klaxon_4"},
        {"Car_C1", "Car_Klaxon_2"}, {"Car_C2", "Car_Klaxon_2"},   {"Car_C3", "Car_Klaxon_2"},
        {"Car_D1", "Car_Klaxon_3"}, {"Car_D2", "Car_Klaxon_3"},   {"Car_D3", "Car_Klaxon_3"},
        {"Car_Bus", "Truck_Klaxon_1"}, {"Car_Camion", "Truck_Siren_1"}};
    for (auto [kind, horn] : kinds) {
        SCOPED_TRACE(kind);
        auto car = w.make<Meca_Car_Object>(kind, 500, 400);
        // Both values are zeroed because a car that may move speeds up again towards MaxVitesse,
        // so clearing Vitesse alone would not hold it in place.
        car->Vitesse = car->MaxVitesse = 0;  // stands still so the tap lands where it was aimed
        // One world serves all the kinds, so the log is emptied to keep the previous car's horn
        // out of this comparison.
        w.audio.played.clear();
        w.tapOn(*car);
        w.ticks(1);
        // The whole list is compared, so an extra cue fails the test as surely as a wrong one.
        EXPECT_EQ(w.cues(), std::vector<std::string>{horn});
        w.tapOn(*car);  // during the honk: a new squash, no second horn
        EXPECT_EQ(w.timesHeard(horn), 1u);
        w.ticks(20);
        EXPECT_EQ(car->currentFrame(), 1) << "the honk wraps to frame 1 and rests";
        car->removeFromParent();
    }
}

TEST(TrafficLight, ChangesOnlyFromRestAndTellsWhenItIsRed) {
    VehicleWorld w;
    auto light = w.make<Car_Feu_Tricolore>("Car_Feu_Tricolore", 500, 500);
    // The light answers a tap only while it rests, so it first needs time to run to its green stop
    // on frame 5.
    w.ticks(10);
    ASSERT_EQ(light->currentFrame(), 5) << "rests green";
    EXPECT_FALSE(light->TrafficLight_Is_Red);
    w.tapOn(*light);
    w.tapOn(*light);  // while it is turning red: lost
    // The flag already reads red while the light is still turning; the rest frame 25 comes later.
    // Had the second tap been answered, the cue list below would hold more than these three
    // entries.
    EXPECT_TRUE(light->TrafficLight_Is_Red);
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Car_Brake_1", "Bip_5", "Doing_1"}));
    w.ticks(30);
    EXPECT_EQ(light->currentFrame(), 25) << "rests red";
    EXPECT_TRUE(light->TrafficLight_Is_Red);
    w.audio.played.clear();
    w.tapOn(*light);
    EXPECT_FALSE(light->TrafficLight_Is_Red);
    w.ticks(30);
    EXPECT_EQ(light->currentFrame(), 5) << "back through Green to rest";
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Car_Start_1", "Bip_6", "Doing_1"}));
}

TEST(Train, TurnsAtTheEndsAndChangesTrackOnTheNextTick) {
    VehicleWorld w;
    auto wagon = w.make<Meca_Train_Object>("Train_Wagon_Bois", 1392, 656);
    w.ticks(1);
    EXPECT_FLOAT_EQ(wagon->x(), 1396);
    w.ticks(1);
    EXPECT_FLOAT_EQ(wagon->x(), 1400);
    EXPECT_TRUE(wagon->IsToTheLeft()) << "turns on the tick it reaches 1400";
    EXPECT_FLOAT_EQ(wagon->scaleX(), -1);
    EXPECT_FLOAT_EQ(wagon->y(), 656) << "keeps its height until the next tick";
    w.ticks(1);
    EXPECT_FLOAT_EQ(wagon->y(), 356);
    EXPECT_FLOAT_EQ(wagon->x(), 1396);
    // One step of 4 to the left takes the wagon from -496 to -500, where it turns. As at the right
    // end, direction and scale change on that tick and the height on the following one.
    wagon->setX(-496);
    w.ticks(1);
    EXPECT_FALSE(wagon->IsToTheLeft());
    EXPECT_FLOAT_EQ(wagon->scaleX(), 1);
    w.ticks(1);
    EXPECT_FLOAT_EQ(wagon->y(), 656);
}

namespace {

// Where a vehicle is along its loop of both tracks, counted forward from the left turn of the lower
// track: two vehicles keep their spacing when the difference of these stays the same.
float LoopPlace(const Meca_Train_Object& v) {
    // Taking the turns at -500 and 1400, a track is 1900 long. A vehicle heading right at x = 800
    // is at 1300, and one heading left at x = 60 is at 1900 + 1340 = 3240. Both directions
    // therefore count upwards as the vehicle advances.
    constexpr float track = Meca_Train_Object::kTurnRight - Meca_Train_Object::kTurnLeft;
    return v.IsToTheLeft() ? track + (Meca_Train_Object::kTurnRight - v.x()) : v.x() - Meca_Train_Object::kTurnLeft;
}

float LoopGap(const Meca_Train_Object& ahead, const Meca_Train_Object& behind) {
    constexpr float loop = 2 * (Meca_Train_Object::kTurnRight - Meca_Train_Object::kTurnLeft);
    // The added loops keep the value positive, since fmod keeps the sign of its first argument.
    // With a loop of 3800, places 100 and 3700 give -3600 + 7600 = 4000, which leaves a gap of 200
    // across the point where the count restarts.
    return std::fmod(LoopPlace(ahead) - LoopPlace(behind) + 2 * loop, loop);
}

// That is 54000 ticks. At 4 units a tick a loop of 3800 takes 950 ticks, so each vehicle goes
// round more than fifty times and even a tiny error per turn adds up enough to show.
constexpr int kHalfHour = 30 * 60 * 30;  // ticks at 30 a second

}  // namespace

TEST(Train, VehiclesOffTheStepKeepTheirSpacingThroughEveryTurn) {
    // A vehicle whose place is not a multiple of the step overshoots the turning bounds; the loop it
    // runs must still be as long as everybody's, or it drifts along the train a little at each turn.
    VehicleWorld w;
    struct Case {
        float x;
        bool left;
    };
    // The places mix vehicles on and off the step of 4. Measured from the turn behind each, 800
    // and 60 are 1300 and 1340 units along, both multiples of 4, while 561, 362, 163 and 261 leave
    // remainders of 1, 2, 3 and 3. Different overshoots at the bounds are thus compared with each
    // other.
    const Case cases[] = {{800, false}, {561, false}, {362, false}, {163, false}, {60, true}, {261, true}};
    std::vector<std::shared_ptr<Meca_Train_Object>> train;
    for (const Case& c : cases) {
        train.push_back(w.make<Meca_Train_Object>("Train_Wagon_Bois", c.x, c.left ? 356 : 656));
        // A new wagon heads right, so those placed on the track at 356 must be turned by hand to
        // match their height.
        if (c.left) train.back()->ChangeSensToLeft();
    }
    // The gaps are taken before the first tick and never refreshed, so slow drift cannot hide in
    // small changes from one tick to the next.
    std::vector<float> gaps;
    for (std::size_t i = 1; i < train.size(); ++i) gaps.push_back(LoopGap(*train[i - 1], *train[i]));
    for (int t = 1; t <= kHalfHour; ++t) {
        w.e.tick();
        for (std::size_t i = 1; i < train.size(); ++i)
            ASSERT_FLOAT_EQ(LoopGap(*train[i - 1], *train[i]), gaps[i - 1]) << "vehicle " << i << " at tick " << t;
    }
}

TEST(Train, TheLevelsTrainKeepsItsSpacingForHalfAnHour) {
    VehicleWorld w;
    auto level = w.place("Level2");
    ASSERT_TRUE(level);
    std::vector<Meca_Train_Object*> train{dynamic_cast<Meca_Train_Object*>(level->childByName("Loco"))};
    for (int n = 1; n <= 9; ++n)
        train.push_back(dynamic_cast<Meca_Train_Object*>(level->childByName("Wagon_" + std::to_string(n))));
    // A missing child or one of another class gives null from the cast, so the test stops here
    // before LoopGap dereferences it.
    for (auto* v : train) ASSERT_TRUE(v);
    std::vector<float> gaps;
    for (std::size_t i = 1; i < train.size(); ++i) gaps.push_back(LoopGap(*train[i - 1], *train[i]));
    // Remembering each direction lets the loop below notice the very tick on which a vehicle
    // turns.
    std::vector<bool> wasLeft;
    for (auto* v : train) wasLeft.push_back(v->IsToTheLeft());
    for (int t = 1; t <= kHalfHour; ++t) {
        w.e.tick();
        for (std::size_t i = 1; i < train.size(); ++i)
            ASSERT_FLOAT_EQ(LoopGap(*train[i - 1], *train[i]), gaps[i - 1])
                << train[i - 1]->name() << " to " << train[i]->name() << " at tick " << t;
        // Placed on the step, every vehicle turns right on the bound, not past it.
        for (std::size_t i = 0; i < train.size(); ++i) {
            if (train[i]->IsToTheLeft() == wasLeft[i]) continue;
            wasLeft[i] = train[i]->IsToTheLeft();
            // wasLeft already holds the new direction here: a vehicle that now heads left has just
            // turned at the right bound, and the reverse.
            ASSERT_FLOAT_EQ(train[i]->x(), wasLeft[i] ? Meca_Train_Object::kTurnRight : Meca_Train_Object::kTurnLeft)
                << train[i]->name() << " at tick " << t;
        }
    }
}

TEST(Train, EveryVehicleAnswersATapWithItsSound) {
    VehicleWorld w;
    const std::pair<const char*, const char*> kinds[] = {
        {"Train_Locomotive", "Train_1"},          {"Train_Wagon_Charbon", "Doing_1"},
        {"Train_Wagon_Passager_A", "Doing_5"},    {"Train_Wagon_Betail_A", "Doing_6"},
        {"Train_Wagon_Marchandise_B", "Doing_7"}, {"Train_Wagon_Citerne", "Doing_1"},
        {"Train_Wagon_Passager_B", "Doing_5"},    {"Train_Wagon_Betail_B", "Doing_6"},
        {"Train_Wagon_Marchandise_A", "Doing_7"}, {"Train_Wagon_Bois", "Doing_6"}};
    for (auto [kind, cue] : kinds) {
        SCOPED_TRACE(kind);
        auto v = w.make<Meca_Train_Object>(kind, 400, 656);
        v->Vitesse = 0;  // so that the tap lands where it was aimed
        w.audio.played.clear();
        w.tapOn(*v);
        w.ticks(1);
        EXPECT_EQ(w.cues(), std::vector<std::string>{cue});
        v->removeFromParent();
    }
}

TEST(Jeep, BrakesAndStartsAgainOnEachTouch) {
    VehicleWorld w;
    auto jeep = w.make<Meca_Zoo_Jeep>("Zoo_Jeep", 300, 500);
    w.ticks(1);
    // Braking from 5 by 0.3 a tick: 17 ticks and 44.2 units, then it stands with its wheels still.
    jeep->CanMove = false;
    const float from = jeep->x();
    w.ticks(17);
    // The steps run 5, 4.7, 4.4 and so on down to 0.2, which is 17 * 5 - 0.3 * 136 = 44.2. Taking
    // another 0.3 from 0.2 would go below zero, so the speed must end at exactly 0 or the jeep
    // would creep backwards.
    EXPECT_NEAR(jeep->x() - from, 44.2, 1e-3);
    EXPECT_DOUBLE_EQ(jeep->Vitesse, 0);
    w.ticks(5);
    EXPECT_NEAR(jeep->x() - from, 44.2, 1e-3);
    EXPECT_FALSE(wheelTurns(*jeep, "Wheel_1"));
    // Halted beyond the edge, a touch starts it: it turns back on the first tick.
    jeep->setX(1450);
    w.audio.played.clear();
    w.tapOn(*jeep);
    EXPECT_TRUE(jeep->CanMove);
    // This must stop the test on a wrong count, because both entries are indexed next.
    ASSERT_EQ(w.cues().size(), 2u);
    EXPECT_EQ(w.cues()[0], "Car_Klaxon_3");
    // The stem leaves off the number at the end of the cue, so any variant of the sound is
    // accepted.
    EXPECT_EQ(w.stems()[1], "Pok_");
    EXPECT_EQ(jeep->MovingSens, "ToTheLeft");
    EXPECT_FLOAT_EQ(jeep->scaleX(), -1);
    w.ticks(30);
    // Sixteen ticks from rest give 4.8, still under 5, so one more 0.3 is added and the result is
    // 5.1. Thirty ticks leave room to show that it goes no higher.
    EXPECT_NEAR(jeep->Vitesse, 5.1, 1e-9) << "speeds up by 0.3 past 5 and keeps 5.1";
    EXPECT_TRUE(wheelTurns(*jeep, "Wheel_2"));
    w.audio.played.clear();
    w.tapOn(*jeep);
    EXPECT_FALSE(jeep->CanMove);
    EXPECT_EQ(w.cues()[0], "Car_Brake_2");
}

TEST(MineCarts, EveryKindClanksOnATap) {
    VehicleWorld w;
    for (const char* kind : {"Mine_Charriot_A", "Mine_Charriot_A2", "Mine_Charriot_B", "Mine_Charriot_C",
                             "Mine_Charriot_C2", "Mine_Charriot_C3", "Mine_Charriot_D", "Mine_Charriot_D2",
                             "Mine_Charriot_E", "Mine_Charriot_F", "Mine_Charriot_F2", "Mine_Charriot_F3"}) {
        SCOPED_TRACE(kind);
        auto cart = w.make<Meca_Mines_Charriot>(kind, 500, 400);
        w.audio.played.clear();
        w.tapOn(*cart);
        w.ticks(1);
        EXPECT_EQ(w.stems(), std::vector<std::string>{"Metal_Impact_"});
        cart->removeFromParent();
    }
}

TEST(Vehicles, EveryCueTheyPlayIsInTheSoundSet) {
    const auto all = SoundControl::CueNames();
    const std::set<std::string> known(all.begin(), all.end());
    // One kind stands for each group that shares a cue in the tap tests above, for example Car_A1
    // for the five A cars.
    for (const char* kind : {"Car_A1", "Car_B1", "Car_C1", "Car_D1", "Car_Bus", "Car_Camion", "Train_Locomotive",
                             "Train_Wagon_Charbon", "Train_Wagon_Passager_A", "Train_Wagon_Betail_A",
                             "Train_Wagon_Marchandise_B"})
        EXPECT_TRUE(known.count(std::string(VehicleCueOf(kind)))) << kind;
    for (const char* cue : {"Car_Brake_1", "Bip_5", "Doing_1", "Bip_4", "Car_Start_1", "Bip_6", "Metal_Impact_1",
                            "Metal_Impact_3", "Car_Brake_2", "Car_Klaxon_3", "Pok_1", "Pok_3"})
        EXPECT_TRUE(known.count(cue)) << cue;
}

TEST(VehicleLevels, RoadLanesFollowTheirLightsAndTheTrainSplitsOverBothTracks) {
    VehicleWorld w;
    auto road = std::dynamic_pointer_cast<Level10>(w.place("Level10"));
    ASSERT_TRUE(road);
    ASSERT_EQ(road->Cars_Top.size(), 12u);
    ASSERT_EQ(road->Cars_Bottom.size(), 12u);
    // Gives null when the child is missing or is not a car; the checks below use the result
    // directly.
    auto car = [&](int n) { return dynamic_cast<Meca_Car_Object*>(road->childByName("Car_" + std::to_string(n))); };
    EXPECT_EQ(car(13)->MovingSens, "ToTheRight");
    EXPECT_EQ(car(1)->MovingSens, "ToTheLeft");
    EXPECT_DOUBLE_EQ(car(2)->MaxVitesse, 4);
    EXPECT_DOUBLE_EQ(car(6)->MaxVitesse, 5);
    EXPECT_DOUBLE_EQ(car(22)->MaxVitesse, 6);
    w.ticks(10);  // the lights come to rest on green
    w.tapOn(*road->childByName("Traffic_Light_Top"));
    w.ticks(2);
    // CanMove is the order to stop, not proof of standing still: two ticks after the tap these
    // cars are still rolling to rest. Cars 1 to 12 belong to the other light and must keep
    // driving.
    for (int n = 13; n <= 24; ++n) EXPECT_FALSE(car(n)->CanMove) << n;
    for (int n = 1; n <= 12; ++n) EXPECT_TRUE(car(n)->CanMove) << n;
    // The road leaves the stage before the train level is placed, so the two levels do not run
    // together.
    road->removeFromParent();

    auto train = w.place("Level2");
    ASSERT_TRUE(train);
    for (int n = 1; n <= 9; ++n) {
        auto* v = dynamic_cast<Meca_Train_Object*>(train->childByName("Wagon_" + std::to_string(n)));
        ASSERT_TRUE(v) << n;
        EXPECT_EQ(v->IsToTheLeft(), n >= 4) << n;
    }
    // The locomotive puffs smoke now and then, each puff behind it, and the puffs go away by themselves.
    w.ticks(200);
    // The count covers only puffs still present after 200 ticks. The lower bound shows that smoke
    // is made, and the upper one fails if finished puffs pile up.
    const int puffs = w.countOf(*train, "Train_FX_Smoke_Loco");
    EXPECT_GT(puffs, 0);
    EXPECT_LT(puffs, 20);
}

TEST(VehicleLevels, TheMinePathsStartOnDrawnFrames) {
    std::set<int> starts;
    for (int seed = 1; seed <= 4; ++seed) {
        VehicleWorld w;
        // Seeding has to come before the level is placed, because the start frames are read
        // straight after placing, with no tick between.
        w.e.random().seed(static_cast<std::uint64_t>(seed));
        auto mine = w.place("Level8");
        ASSERT_TRUE(mine);
        for (int i = 1; i <= 4; ++i) {
            const eng::Clip* p = mine->childByName("Path_" + std::to_string(i))->asClip();
            EXPECT_GE(p->currentFrame(), 2);
            starts.insert(p->currentFrame());
        }
    }
    // Four seeds with four paths give 16 starts, and the set merges equal ones, so at least 9 of
    // the 16 must differ. Some coincidences are allowed.
    EXPECT_GT(starts.size(), 8u) << "different paths and seeds start on different frames";
}

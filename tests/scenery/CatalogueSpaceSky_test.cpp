// The space and sky kinds as registered, played on the shipped art of levels 6 and 9.
#include <gtest/gtest.h>

#include "SceneryWorld.h"
#include "scenery/SceneryTables.h"

using namespace scenery;

namespace {

struct ShippedWorld : SceneryWorld {
    ShippedWorld() : SceneryWorld(R"({"symbols":{}})") {
        e.art().loadFolder(std::string(ZIBOU_SOURCE_DIR) + "/assets/art", problems);
    }
    // Taps an object where it is drawn now: the first point of its bounds whose hit lands on it.
    void tapOn(const eng::DisplayObject& o) {
        const eng::Rect b = o.stageBounds();
        for (float fy = 0.5f; fy > 0.05f; fy -= 0.1f)
            for (float fx = 0.05f; fx < 1; fx += 0.1f)
                for (float y : {b.y + b.h * fy, b.y + b.h * (1 - fy)}) {
                    const float x = b.x + b.w * fx;
                    for (const eng::DisplayObject* h = e.hitTest(x, y); h; h = h->parent())
                        if (h == &o) return tap(x, y);
                }
        ADD_FAILURE() << "nothing of " << o.name() << " answers a touch";
    }
};

}  // namespace

TEST(CatalogueSpaceSky, EveryNameIsAScriptedInstanceOfItsRowsBehaviourOnTheShippedArt) {
    ShippedWorld w;
    ASSERT_FALSE(SpaceSkyKinds().empty());
    for (const SceneryKind& k : SpaceSkyKinds())
        for (const std::string& name : k.names) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(w.e.art().find(name)) << "the art draws every kind";
            auto c = w.e.create(name);
            ASSERT_TRUE(c);
            EXPECT_TRUE(dynamic_cast<Scripted*>(c.get()));
            if (k.behaviour != Behaviour::Plain) {
                EXPECT_TRUE(c->isA(BehaviourName(k.behaviour)));
            }
        }
}

namespace {
struct CycleCase {
    const char* kind;
    std::vector<std::string> cues;  // one per touch, each after the previous gesture has ended
    std::vector<int> rests;         // where the playhead stands after each gesture
};
void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.kind; }
class SpaceSkyTapCycles : public testing::TestWithParam<CycleCase> {};
}  // namespace

TEST_P(SpaceSkyTapCycles, EachTouchPlaysTheNextGestureWithItsCueThenStartsOver) {
    const CycleCase c = GetParam();
    ShippedWorld w;
    auto o = w.place(c.kind, "o", 400, 300);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->currentFrame(), 1);
    EXPECT_FALSE(o->isPlaying());
    std::vector<int> rests;
    for (std::size_t i = 0; i < c.cues.size(); ++i) {
        w.e.random().queue(0.5);  // the middle cue of a one-of list
        w.tapOn(*o);
        if (i == 0) {
            w.ticks(2);
            w.tapOn(*o);  // during the gesture: nothing changes
        }
        w.ticks(40);
        rests.push_back(o->currentFrame());
        EXPECT_FALSE(o->isPlaying());
    }
    EXPECT_EQ(w.cues(), c.cues);
    EXPECT_EQ(rests, c.rests);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, SpaceSkyTapCycles,
    testing::Values(
        CycleCase{"Space_Hublot_Rocket_A", {"Door_Space_1", "Door_Space_1", "Door_Space_1"}, {10, 1, 10}},
        CycleCase{"Space_Ovni_Cockpit", {"Door_Space_2", "Door_Space_2", "Door_Space_2"}, {10, 1, 10}},
        CycleCase{"Space_Satellite_Wings", {"Mecanic_1", "Mecanic_2", "Mecanic_1"}, {10, 1, 10}},
        CycleCase{"Sky_Helico_A_Cockpit", {"Mecanic_1", "Mecanic_2", "Mecanic_1"}, {10, 1, 10}},
        CycleCase{"Space_Star_A", {"Ding_13", "Ding_13", "Ding_13", "Ding_13"}, {12, 23, 1, 12}},
        CycleCase{"Sky_Plane_B_Hublot", {"Car_Window_2", "Car_Window_2"}, {1, 1}},
        CycleCase{"Sky_Plane_B_Cockpit", {"Car_Window_2", "Car_Window_2"}, {1, 1}}),
    [](const auto& p) { return std::string(p.param.kind); });

TEST(CatalogueSpaceSky, TheMoonTurnsTheSkyToNightThenDayThenNightAgain) {
    ShippedWorld w;
    auto level = w.place("Level9");
    ASSERT_TRUE(level);
    auto* moon = level->childByName("Lune")->asClip();
    auto* fond = level->childByName("fond")->asClip();
    ASSERT_TRUE(moon && fond);
    std::vector<std::string> skies;
    for (int i = 0; i < 3; ++i) {
        w.tapOn(*moon);
        skies.emplace_back(fond->currentLabel());
        w.ticks(40);
    }
    EXPECT_EQ(skies, (std::vector<std::string>{"toNight", "toDay", "toNight"}));
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Owl_1", "Roster_1", "Owl_1"}));
    EXPECT_EQ(moon->currentFrame(), 18) << "night holds until the next touch";
}

TEST(CatalogueSpaceSky, APoppedBalloonIgnoresTouchesThenRisesAgainFromANewX) {
    ShippedWorld w;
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
    const int toRestart = 38 - balloon->currentFrame();
    w.ticks(toRestart);
    EXPECT_EQ(flight->currentFrame(), 1);
    EXPECT_TRUE(flight->isPlaying());
    EXPECT_FLOAT_EQ(flight->x(), 750);
    w.ticks(5);
    EXPECT_EQ(balloon->currentLabel(), "Loop") << "back in its idle loop, ready to be popped again";
    w.e.random().queue(0.5);
    w.tapOn(*balloon);
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Balloon_Pop_1", "Balloon_Pop_2"}));
}

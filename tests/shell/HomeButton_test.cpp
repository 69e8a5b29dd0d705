// The home button leaves the level only for a finger held on the house for a whole second.
#include <gtest/gtest.h>

#include "app/Classes.h"
#include "TestWorld.h"
#include "shell/HomeButton.h"

namespace {
const char* kArt = R"({"symbols":{
  "GUI_Bt_Home": {"hit": {"circle": [0, 0, 30]}, "layers": [{"symbol": "GUI_Bt_Home_Ring", "name": "Ring"}]},
  "GUI_Bt_Home_Ring": {"frames": 11, "stops": [1]},
  "Scene": {"hit": {"rect": [150, 150, 800, 600]}}
}})";

// A finger's path: where it goes down, then one step a tick (a move, or staying put), then the lift.
struct Step {
    float x, y;
};

struct Case {
    const char* what;
    std::vector<Step> path;  // the first point is the touch down, the last the lift
    bool leaves;
};
}  // namespace

TEST(HomeButton, OnlyAFingerHeldOnTheHouseForASecondLeaves) {
    const Step on{64, 68}, edge{88, 68}, off{200, 300}, offEverything{64, 140};
    auto hold = [](std::vector<Step> p, Step at, int ticks) {
        for (int i = 0; i < ticks; ++i) p.push_back(at);
        return p;
    };
    const int longer = GUI_Bt_Home::kHoldTicks + 5;
    const Case cases[] = {
        {"held still", hold({on}, on, longer), true},
        {"moved about on the house", hold(hold({on}, edge, 10), on, longer), true},
        {"lifted early", hold({on}, on, GUI_Bt_Home::kHoldTicks - 10), false},
        {"slid onto the scene and held there", hold(hold({on}, on, 10), off, longer), false},
        {"slid off onto nothing", hold(hold({on}, on, 10), offEverything, longer), false},
        {"slid off and back on", hold(hold(hold({on}, on, 10), off, 2), on, longer), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w(kArt);
        RegisterGameClasses(w.e.registry());
        w.place("Scene", "Scene");
        auto home = w.place("GUI_Bt_Home", "Bt_Home", 64, 68);
        ASSERT_TRUE(home);
        w.e.input(eng::Engine::RawKind::Down, 0, c.path.front().x, c.path.front().y, true);
        w.e.tick();
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) {
            w.e.input(eng::Engine::RawKind::Move, 0, c.path[i].x, c.path[i].y, true);
            w.e.tick();
        }
        w.e.input(eng::Engine::RawKind::Up, 0, c.path.back().x, c.path.back().y, true);
        w.ticks(5);
        const auto played = w.played();
        EXPECT_EQ(played == std::vector<std::string>{"Sound/Menu_Button_Click.mp3"}, c.leaves);
        EXPECT_FALSE(dynamic_cast<GUI_Bt_Home*>(home.get())->holding());
        EXPECT_EQ(home->childByName("Ring")->asClip()->currentFrame(), c.leaves ? 11 : 1) << "the ring empties when let go";
    }
}

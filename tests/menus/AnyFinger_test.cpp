// A thumb resting on the screen (the earliest finger down, the primary pointer) must not block the
// buttons: each button answers the finger that goes down on it, the home button's hold follows its
// own finger.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Classes.h"
#include "TestWorld.h"
#include "shell/HomeButton.h"

namespace {

const char* kArt = R"({"symbols":{
  "Bt_Jouer": {"hit": {"circle": [0, 0, 40]}},
  "Bt_Options": {"hit": {"circle": [0, 0, 40]}},
  "Bt_BackToMenuMain": {"hit": {"circle": [0, 0, 40]}},
  "Bt_MenuSelection": {"frames": 10, "labels": {"toReady": 2, "Ready": 9}, "hit": {"circle": [0, 0, 40]}},
  "Bt_Level": {"hit": {"circle": [0, 0, 40]}},
  "Bt_LevelBonus": {"hit": {"circle": [0, 0, 40]}},
  "Bt_Close_PopUp": {"hit": {"circle": [0, 0, 40]}},
  "Ring": {"frames": 5, "stops": [1, 2, 3, 4, 5]},
  "GUI_Bt_Home": {"hit": {"circle": [0, 0, 40]}, "layers": [{"symbol": "Ring", "name": "Ring"}]}
}})";

constexpr float kThumbX = 8, kThumbY = 760;  // the thumb that holds the tablet, in a corner
constexpr float kX = 500, kY = 400;

struct World : TestWorld {
    World() : TestWorld(kArt) {
        RegisterGameClasses(e.registry());
    }
    void thumbDown() {
        e.input(eng::Engine::RawKind::Down, 0, kThumbX, kThumbY, true);
        e.tick();
    }
    bool heard(const std::string& cue) const {
        const auto p = played();
        return std::any_of(p.begin(), p.end(), [&](const std::string& s) { return s.find(cue) != std::string::npos; });
    }
};

struct ButtonCase {
    const char* cls;
    const char* cue;
};
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.cls; }

class AnyFingerButton : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(AnyFingerButton, ASecondFingerPressesItWhileTheThumbRests) {
    World w;
    w.place(GetParam().cls, "B", kX, kY);
    w.ticks(2);
    w.thumbDown();
    w.tap(kX, kY, 1);
    EXPECT_TRUE(w.heard(GetParam().cue)) << GetParam().cls << " ignored the second finger";
}

INSTANTIATE_TEST_SUITE_P(Menus, AnyFingerButton,
                         ::testing::Values(ButtonCase{"Bt_Jouer", "Menu_Button_Start"},
                                           ButtonCase{"Bt_Options", "Menu_Button_Click"},
                                           ButtonCase{"Bt_BackToMenuMain", "Menu_Button_Click"},
                                           ButtonCase{"Bt_MenuSelection", "Menu_Button_Click"},
                                           ButtonCase{"Bt_Level", "Menu_Button_Click"},
                                           ButtonCase{"Bt_LevelBonus", "Menu_Button_Click"},
                                           ButtonCase{"Bt_Close_PopUp", "Menu_Button_Click"}),
                         [](const auto& p) { return std::string(p.param.cls); });

TEST(AnyFinger, TheHomeButtonsHoldFollowsItsOwnFingerWhateverTheThumbDoes) {
    World w;
    w.place("GUI_Bt_Home", "Home", kX, kY);
    w.ticks(2);
    w.thumbDown();
    w.e.input(eng::Engine::RawKind::Down, 1, kX, kY, false);
    w.ticks(10);
    // The thumb lifts and comes back mid-hold: the hold is the other finger's and goes on.
    w.e.input(eng::Engine::RawKind::Up, 0, kThumbX, kThumbY, true);
    w.ticks(2);
    w.thumbDown();
    w.ticks(GUI_Bt_Home::kHoldTicks);
    EXPECT_TRUE(w.heard("Menu_Button_Click"));
}

}  // namespace

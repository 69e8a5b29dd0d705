// What a timeline's keyframes make of a child on each frame: visibility holds from the last key that
// set it, switches on the key's own frame, and rotation goes between keys by the values as written.
#include <gtest/gtest.h>

#include "TestWorld.h"

namespace {

const char* kArt = R"({"symbols":{
  "Part": {},
  "HiddenThenMoved": {"frames": 8, "layers": [{"symbol": "Part", "name": "c",
     "keys": [{"f": 1, "v": false}, {"f": 4, "x": 10}, {"f": 8, "x": 20}]}]},
  "HiddenOnly": {"frames": 8, "layers": [{"symbol": "Part", "name": "c", "keys": [{"f": 1, "v": false}]}]},
  "OffAndOn": {"frames": 8, "layers": [{"symbol": "Part", "name": "c",
     "keys": [{"f": 1, "x": 0}, {"f": 4, "v": false}, {"f": 5, "x": 10}, {"f": 7, "v": true}]}]},
  "Quarter": {"frames": 5, "layers": [{"symbol": "Part", "name": "c", "keys": [{"f": 1, "r": 0}, {"f": 5, "r": 90}]}]},
  "BackQuarter": {"frames": 5, "layers": [{"symbol": "Part", "name": "c", "keys": [{"f": 1, "r": 0}, {"f": 5, "r": -90}]}]},
  "ThreeQuarters": {"frames": 5, "layers": [{"symbol": "Part", "name": "c", "keys": [{"f": 1, "r": 0}, {"f": 5, "r": 270}]}]},
  "Across": {"frames": 5, "layers": [{"symbol": "Part", "name": "c", "keys": [{"f": 1, "r": 90}, {"f": 5, "r": -90}]}]},
  "TurnKept": {"frames": 6, "layers": [{"symbol": "Part", "name": "c",
     "keys": [{"f": 1, "r": -40}, {"f": 3, "x": 5}, {"f": 6, "r": 20}]}]}
}})";

struct KeyCase {
    const char* symbol;
    int frame;
    bool visible;
    float rotation;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.symbol << " frame " << c.frame; }

const KeyCase kCases[] = {
    // A key that leaves visibility out keeps the hidden state of the key before it.
    {"HiddenThenMoved", 1, false, 0}, {"HiddenThenMoved", 4, false, 0}, {"HiddenThenMoved", 6, false, 0},
    {"HiddenThenMoved", 8, false, 0},
    {"HiddenOnly", 1, false, 0}, {"HiddenOnly", 8, false, 0},
    // Visibility changes on the frame of the key that sets it, not one later, and holds to the next.
    {"OffAndOn", 3, true, 0}, {"OffAndOn", 4, false, 0}, {"OffAndOn", 5, false, 0}, {"OffAndOn", 6, false, 0},
    {"OffAndOn", 7, true, 0}, {"OffAndOn", 8, true, 0},
    // Rotation follows the sign and size of the values as written, never a shorter way round.
    {"Quarter", 3, true, 45}, {"Quarter", 5, true, 90},
    {"BackQuarter", 2, true, -22.5f}, {"BackQuarter", 3, true, -45}, {"BackQuarter", 5, true, -90},
    {"ThreeQuarters", 3, true, 135},
    {"Across", 3, true, 0}, {"Across", 4, true, -45},
    // A key without a rotation keeps the one before it, and the turn starts from there.
    {"TurnKept", 2, true, -40}, {"TurnKept", 3, true, -40}, {"TurnKept", 5, true, 0},
};

class Keyframes : public testing::TestWithParam<KeyCase> {};

}  // namespace

// The same state whether the playhead got there by playing or by a jump from elsewhere.
TEST_P(Keyframes, AChildShowsTheKeyedStateOfItsFrame) {
    const KeyCase& k = GetParam();
    TestWorld w(kArt);
    ASSERT_TRUE(w.problems.empty()) << w.problems.front().message;
    auto played = w.place(k.symbol);
    w.ticks(k.frame - 1);
    ASSERT_EQ(played->currentFrame(), k.frame);
    auto jumped = w.place(k.symbol);
    jumped->gotoAndStop(jumped->totalFrames());
    jumped->gotoAndStop(k.frame);
    for (eng::Clip* clip : {played.get(), jumped.get()}) {
        const eng::DisplayObject* c = clip->childByName("c");
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->visible(), k.visible) << (clip == played.get() ? "played" : "jumped");
        EXPECT_NEAR(c->rotation(), k.rotation, 1e-3) << (clip == played.get() ? "played" : "jumped");
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Keyframes, testing::ValuesIn(kCases), [](const testing::TestParamInfo<KeyCase>& i) {
    return std::string(i.param.symbol) + "_Frame" + std::to_string(i.param.frame);
});

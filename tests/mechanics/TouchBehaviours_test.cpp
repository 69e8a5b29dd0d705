// The touch behaviours: which input each answers and what it does to the playhead. The fixture art
// names the behaviour in its "class" field, as the game's art does; reactions are made of the art's
// own frames and stops, with no frame actions.
#include <gtest/gtest.h>

#include "app/Classes.h"
#include "TestWorld.h"
#include "mechanics/TouchBehaviours.h"

namespace {

// Reaction clips for every label-driven behaviour: idle loop from 1, "Touch" from 10 to the end.
std::string reactorArt() {
    // Both loops below leave a comma after their last entry, so the literal appended after them
    // has to begin with another entry. Its own last entry, Chest, goes without one and closes the
    // JSON.
    std::string s = R"({"symbols":{)";
    // The label-driven ones idle and react; the playing ones rest on the art's stops 1 and 10.
    for (const char* cls : {"Meca_Touch", "Meca_Touch_Only", "Meca_Touch_Remove2", "Meca_Touch_Scrub", "Meca_Touch_Scrub_Only",
                            "Meca_Touch_Path"})
        s += std::string("\"R_") + cls + R"(": {"class": ")" + cls +
             R"(", "frames": 30, "labels": {"Loop": 1, "Touch": 10}, "hit": {"rect": [-50, -50, 100, 100]}},)";
    // These clips carry no labels, so their tests read frame numbers and isPlaying instead. Stop 1
    // is the rest before a touch and stop 10 the end of the first gesture.
    for (const char* cls : {"Meca_Touch_Play", "Meca_Touch_Remove", "Meca_Touch_Scrub_Play"})
        s += std::string("\"R_") + cls + R"(": {"class": ")" + cls +
             R"(", "frames": 30, "stops": [1, 10], "hit": {"rect": [-50, -50, 100, 100]}},)";
    // The Brushed symbols have no hit rectangle of their own, only two parts with a gap between
    // them. Placed at x 200, part a spans 170 to 190 and part b 210 to 230, and the scrub tests
    // pick their finger positions from these spans.
    s += R"(
  "Part": {"hit": {"rect": [-10, -10, 20, 20]}},
  "Brushed_Scrub": {"class": "Meca_Touch_Scrub", "frames": 30, "labels": {"Loop": 1, "Touch": 10},
    "layers": [{"symbol": "Part", "name": "a", "keys": [{"f": 1, "x": -20}]}, {"symbol": "Part", "name": "b", "keys": [{"f": 1, "x": 20}]}]},
  "Brushed_Scrub_Only": {"class": "Meca_Touch_Scrub_Only", "frames": 30, "labels": {"Loop": 1, "Touch": 10},
    "layers": [{"symbol": "Part", "name": "a", "keys": [{"f": 1, "x": -20}]}, {"symbol": "Part", "name": "b", "keys": [{"f": 1, "x": 20}]}]},
  "Brushed_Scrub_Play": {"class": "Meca_Touch_Scrub_Play", "frames": 30, "stops": [1, 8],
    "layers": [{"symbol": "Part", "name": "a", "keys": [{"f": 1, "x": -20}]}, {"symbol": "Part", "name": "b", "keys": [{"f": 1, "x": 20}]}]},
  "Foliage": {"class": "Meca_Touch_Count", "frames": 30, "labels": {"OFF": 1, "Touch": 2, "Destroy": 17},
    "stops": [1, 16], "hit": {"rect": [-50, -50, 100, 100]}},
  "Windmill": {"class": "Meca_Touch_Play_Stop", "frames": 20, "hit": {"rect": [-50, -50, 100, 100]}},
  "Bedroom": {"layers": [{"symbol": "Windmill", "name": "Clock", "keys": [{"f": 1, "x": 200, "y": 200, "sx": 0.5, "sy": 0.5}]}]},
  "Walker": {"class": "Meca_Touch_Path", "frames": 40, "labels": {"Loop": 1, "Touch": 10}, "hit": {"rect": [-20, -20, 40, 40]}},
  "PathClip": {"frames": 100, "layers": [{"symbol": "Walker", "name": "w"}]},
  "Item": {"class": "Meca_Touch_Remove2", "frames": 10, "labels": {"Touch": 5}, "hit": {"rect": [-5, -5, 10, 10]}},
  "Chest": {"class": "Meca_Touch_Only", "frames": 30, "labels": {"Touch": 10}, "hit": {"rect": [-50, -50, 100, 100]},
    "layers": [{"symbol": "Item", "name": "Coeur", "keys": [{"f": 1, "x": 30, "y": 30}]}]}
}})";
    return s;
}

// The scenery classes must be registered before a test places anything, since the art refers to
// them by name. Pointer id 0 is passed to the engine as the primary pointer and other ids as extra
// fingers, a difference ScrubOnlyAnswersThePrimaryPointerAndIgnoresItDuringTouch depends on.
struct World : TestWorld {
    World() : TestWorld(reactorArt()) { RegisterSceneryClasses(e.registry()); }
    void down(float x, float y, int id = 0) { e.input(eng::Engine::RawKind::Down, id, x, y, id == 0); }
    void move(float x, float y, int id = 0) { e.input(eng::Engine::RawKind::Move, id, x, y, id == 0); }
    void up(float x, float y, int id = 0) { e.input(eng::Engine::RawKind::Up, id, x, y, id == 0); }
};

struct ReactionCase {
    const char* behaviour;
    // 11 means the reaction restarted, 16 that the touch was ignored and the clip simply played
    // on.
    int afterRetouch;  // frame after a second touch that comes during the reaction
    // 0 is a marker, not a frame: the behaviour does not answer again, and the idle loop just runs
    // on through the tap.
    int afterLater;    // frame after a touch once the playhead is back in its idle loop
};

// GoogleTest finds this by argument lookup and prints the behaviour's name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const ReactionCase& c, std::ostream* os) { *os << c.behaviour; }
class LabelReactions : public testing::TestWithParam<ReactionCase> {};

}  // namespace

// A tap takes two ticks here. On the first the clip jumps to its label, on the second it moves on
// one frame, so an answered tap ends on 11 and an ignored one ends two frames after where it
// began.
TEST_P(LabelReactions, RestartIgnoreOrAnswerOnce) {
    const ReactionCase c = GetParam();
    World w;
    auto obj = w.place(std::string("R_") + c.behaviour, "obj", 200, 200);
    ASSERT_TRUE(obj);
    EXPECT_TRUE(obj->isA(c.behaviour));
    w.tap(200, 200);
    EXPECT_EQ(obj->currentFrame(), 11) << "jumped to Touch, then one tick";
    w.ticks(3);
    w.tap(200, 200);
    // The first tap left frame 11 and three ticks made it 14. Ignored, the second tap ends on 16;
    // answered, it goes back to 10 and ends on 11.
    EXPECT_EQ(obj->currentFrame(), c.afterRetouch);
    // From 11 these ticks reach 31, which is frame 1 of the 30-frame clip; from 16 they reach
    // frame 6. Both lie in Loop, which ends before frame 10, and leave room for the two ticks of
    // the next tap.
    w.ticks(20);  // wraps into the idle loop
    ASSERT_TRUE(obj->onLabel("Loop")) << obj->currentFrame();
    const int before = obj->currentFrame();
    w.tap(200, 200);
    EXPECT_EQ(obj->currentFrame(), c.afterLater == 0 ? before + 2 : c.afterLater);
}

// The last argument turns the parameter into the test's suffix. GoogleTest accepts only letters,
// digits and underscores there, and the suffixes must differ within the suite.
INSTANTIATE_TEST_SUITE_P(Behaviours, LabelReactions,
                         testing::Values(ReactionCase{"Meca_Touch", 11, 11}, ReactionCase{"Meca_Touch_Only", 16, 11},
                                         ReactionCase{"Meca_Touch_Remove2", 16, 0}, ReactionCase{"Meca_Touch_Scrub", 11, 11},
                                         ReactionCase{"Meca_Touch_Scrub_Only", 16, 11}, ReactionCase{"Meca_Touch_Path", 11, 11}),
                         [](const auto& p) { return std::string(p.param.behaviour); });

namespace {
struct PlayCase {
    const char* behaviour;
    // 1 when the second touch is answered and the clip plays from 10 through 30 to its stop on 1;
    // 10 when it is ignored and the clip stays where it was.
    int afterSecondGesture;  // frame once the second touch's gesture had time to end
};

void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.behaviour; }
class PlayReactions : public testing::TestWithParam<PlayCase> {};
}  // namespace

TEST_P(PlayReactions, PlayOnFromTheStopAndAnswerAgainOrNot) {
    const PlayCase c = GetParam();
    World w;
    auto obj = w.place(std::string("R_") + c.behaviour, "obj", 200, 200);
    EXPECT_TRUE(obj->isA(c.behaviour));
    ASSERT_FALSE(obj->isPlaying());
    w.tap(200, 200);
    w.ticks(4);
    w.tap(200, 200);  // during the gesture: nothing changes
    // Long enough to reach the stop on 10 from wherever the second tap left the clip. A restart or
    // a toggle caused by that tap would show up in the frame or in isPlaying.
    w.ticks(10);
    EXPECT_EQ(obj->currentFrame(), 10);
    EXPECT_FALSE(obj->isPlaying());
    w.tap(200, 200);
    w.ticks(30);
    EXPECT_EQ(obj->currentFrame(), c.afterSecondGesture);
    EXPECT_FALSE(obj->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Behaviours, PlayReactions,
                         testing::Values(PlayCase{"Meca_Touch_Play", 1}, PlayCase{"Meca_Touch_Scrub_Play", 1},
                                         PlayCase{"Meca_Touch_Remove", 10}),
                         [](const auto& p) { return std::string(p.param.behaviour); });

namespace {
struct CountCase {
    int countMax;
    // Labels and counts run in step, one entry per touch: countMax - 1 growing touches, three
    // around Destroy and one after the wrap, so 6 entries for 3 and 8 for 5.
    std::vector<std::string> labels;  // the label after each touch
    std::vector<int> counts;          // Count after each touch
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << "CountMax " << c.countMax; }
class CountCycle : public testing::TestWithParam<CountCase> {};
}  // namespace

// The count starts at 1 and goes back to 1 on the touch that finds it at CountMax. Touches during
// Destroy still advance it without changing the label, so the first touch after the wrap continues
// from that count and not from 1.
TEST_P(CountCycle, TouchesThenDestroyAndTheCountStandsDuringDestroy) {
    const CountCase c = GetParam();
    World w;
    auto obj = std::dynamic_pointer_cast<Meca_Touch_Count>(w.place("Foliage", "f", 200, 200));
    ASSERT_TRUE(obj);
    obj->SetCountMax(c.countMax);
    std::vector<std::string> labels;
    std::vector<int> counts;
    // Label and count are read straight after the tap, before the extra ticks, so an entry shows
    // the answer to that touch and not where the clip settles later.
    auto touch = [&](int thenTicks) {
        w.tap(200, 200);
        labels.emplace_back(obj->currentLabel());
        counts.push_back(obj->Count);
        w.ticks(thenTicks);
    };
    for (int i = 1; i < c.countMax; ++i) touch(20);  // each "Touch" ends stopped on 16
    // Destroy has just 14 frames, 17 to 30, so the waits must stay short. This tap ends on 18 and
    // the wait on 20, the next tap ends on 22 and its wait on 24, and the third ends on 26, still
    // inside Destroy.
    touch(2);   // "Destroy"
    touch(2);   // two touches during "Destroy" are only counted
    touch(30);  // "Destroy" runs out and wraps to "OFF"
    ASSERT_EQ(obj->currentLabel(), "OFF");
    // With CountMax 3 the count stands at 3 here, so this touch sets off Destroy again and the
    // count returns to 1. With 5 it also stands at 3, so the touch gives Touch and 4.
    touch(0);
    EXPECT_EQ(labels, c.labels);
    EXPECT_EQ(counts, c.counts);
}

INSTANTIATE_TEST_SUITE_P(
    Max, CountCycle,
    testing::Values(CountCase{3, {"Touch", "Touch", "Destroy", "Destroy", "Destroy", "Destroy"}, {2, 3, 1, 2, 3, 1}},
                    CountCase{5,
                              {"Touch", "Touch", "Touch", "Touch", "Destroy", "Destroy", "Destroy", "Touch"},
                              {2, 3, 4, 5, 1, 2, 3, 4}}),
    [](const auto& p) { return "CountMax" + std::to_string(p.param.countMax); });

namespace {
struct PlayStopCase {
    // Serves both as the instance name given to the placed object, which selects its sounds, and
    // as the test's suffix.
    const char* name;
    std::vector<std::string> startSounds, stopSounds;
};
void PrintTo(const PlayStopCase& c, std::ostream* os) { *os << c.name; }
class PlayStop : public testing::TestWithParam<PlayStopCase> {};

// Works on its own copy of the list, turning cue names into the file paths the audio double
// records. An empty list stays empty, which is how Fountain is expected to be silent.
std::vector<std::string> paths(std::vector<std::string> cues) {
    for (auto& c : cues) c = "Sound/" + c + ".mp3";
    return cues;
}
}  // namespace

TEST_P(PlayStop, TogglesWithAPulseAndTheSoundsOfItsName) {
    const PlayStopCase c = GetParam();
    World w;
    auto obj = std::dynamic_pointer_cast<Meca_Touch_Play_Stop>(w.place("Windmill", c.name, 200, 200));
    ASSERT_TRUE(obj);
    EXPECT_FALSE(obj->isPlaying()) << "stopped on creation though its frame 1 does not stop";
    w.down(200, 200);
    w.e.tick();
    EXPECT_FLOAT_EQ(obj->scaleX(), 1.1f);
    EXPECT_FLOAT_EQ(obj->scaleY(), 1.1f);
    w.up(200, 200);
    // Gives the pulse time to end. The windmill has no stops, so once started it is still playing
    // after more than one run of its 20 frames.
    w.ticks(25);
    EXPECT_FLOAT_EQ(obj->scaleX(), 1.0f);
    EXPECT_TRUE(obj->isPlaying());
    EXPECT_TRUE(obj->isMoving);
    EXPECT_EQ(w.played(), paths(c.startSounds));
    w.audio.played.clear();
    w.tap(200, 200);
    EXPECT_FALSE(obj->isPlaying());
    EXPECT_FALSE(obj->isMoving);
    EXPECT_EQ(w.played(), paths(c.stopSounds));
}

INSTANTIATE_TEST_SUITE_P(Names, PlayStop,
                         testing::Values(PlayStopCase{"Wind_Mill", {"Wood_1", "WindMill_On"}, {"Wood_1", "WindMill_Off"}},
                                         PlayStopCase{"Clock", {"Ding_3"}, {"Door_Close_1"}},
                                         PlayStopCase{"Fountain", {}, {}}),
                         [](const auto& p) { return std::string(p.param.name); });

// The pulse adds 0.1 to the resting scale and does not multiply it: from 0.5 it peaks at 0.6,
// where a factor of 1.1 would give 0.55.
TEST(PlayStop, PulsesBackToTheScaleItWasPlacedAt) {
    World w;
    auto room = w.place("Bedroom");
    auto* clock = dynamic_cast<Meca_Touch_Play_Stop*>(room->childByName("Clock"));
    ASSERT_TRUE(clock);
    EXPECT_FLOAT_EQ(clock->StartScale, 0.5f);
    w.down(200, 200);
    w.e.tick();
    EXPECT_FLOAT_EQ(clock->scaleY(), 0.6f);
    w.up(200, 200);
    w.ticks(25);
    EXPECT_FLOAT_EQ(clock->scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(clock->scaleY(), 0.5f) << "both axes end on the horizontal rest scale";
}

TEST(Path, StopsItsPathAndNeverResumesIt) {
    World w;
    auto path = w.place("PathClip", "path", 300, 300);
    auto* walker = path->childByName("w")->asClip();
    w.ticks(5);
    ASSERT_TRUE(path->isPlaying());
    w.tap(300, 300);
    EXPECT_FALSE(path->isPlaying());
    const int frozenAt = path->currentFrame();
    EXPECT_EQ(walker->currentLabel(), "Touch");
    w.ticks(5);
    w.tap(300, 300);  // again during the reaction: restarts it, the path stays still
    EXPECT_EQ(walker->currentFrame(), 11);
    // The walker's 40 frames wrap more than twice in this time. isPlaying is checked beside the
    // frame because a 100-frame path that ran for these 100 ticks would land on the same frame
    // number again.
    w.ticks(100);  // the walker wraps and idles; only its own frames could resume the path
    EXPECT_FALSE(path->isPlaying());
    EXPECT_EQ(path->currentFrame(), frozenAt);
}

TEST(Scrub, EveryEntryOfASlidingFingerRestartsTheReaction) {
    World w;
    auto obj = w.place("Brushed_Scrub", "s", 200, 200);
    std::vector<int> frames;
    // The frame is read one tick after the move, when a new entry shows 10 itself. The two further
    // ticks bring the clip to 12, so a move that stays on the same part reads 13.
    auto slide = [&](float x) {
        w.move(x, 200, 4);
        w.e.tick();
        frames.push_back(obj->currentFrame());
        w.ticks(2);
    };
    w.down(100, 100, 4);  // down outside it
    w.e.tick();
    slide(180);  // onto part a
    slide(181);  // still on a: no new entry
    slide(220);  // onto part b
    slide(180);  // back onto a
    w.up(180, 200, 4);
    w.e.tick();
    EXPECT_EQ(frames, (std::vector<int>{10, 13, 10, 10}));
}

// A touch is taken up in one tick and the playhead moves from the next. That is why three ticks
// after the first touch show frame 3, and why leaving the stop on 8 takes two ticks to show 9.
TEST(Scrub, ScrubPlayStartsAStoppedObjectAndLeavesAPlayingOneAlone) {
    World w;
    auto obj = w.place("Brushed_Scrub_Play", "s", 200, 200);
    w.down(180, 200, 4);  // a touch on part a starts it
    w.e.tick();
    w.ticks(2);
    EXPECT_EQ(obj->currentFrame(), 3);
    w.move(220, 200, 4);  // onto b while it plays: undisturbed
    w.e.tick();
    EXPECT_EQ(obj->currentFrame(), 4);
    w.ticks(10);
    EXPECT_EQ(obj->currentFrame(), 8);
    EXPECT_FALSE(obj->isPlaying());
    w.move(180, 200, 4);  // back onto a: plays on from its stop
    w.e.tick();
    w.e.tick();
    EXPECT_EQ(obj->currentFrame(), 9);
}

TEST(Scrub, ScrubOnlyAnswersEveryFingerAndIgnoresItDuringTouch) {
    World w;
    auto obj = w.place("Brushed_Scrub_Only", "s", 200, 200);
    w.down(100, 100, 0);  // a thumb rests elsewhere: the brushing finger is not the pointer
    w.down(100, 100, 7);
    w.move(180, 200, 7);  // the second finger brushes part a
    w.e.tick();
    EXPECT_EQ(obj->currentFrame(), 10);
    w.ticks(3);
    w.move(220, 200, 7);  // part b, during the reaction: ignored
    w.e.tick();
    EXPECT_EQ(obj->currentFrame(), 14);
}

// Coeur sits at 30, 30 inside the chest, so the tap at 230, 230 hits its small rectangle. One tap
// moves both clips: the item from its Touch on 5 to 6, the chest from its own on 10 to 11.
TEST(Bubbling, ATouchOnAnItemSetsOffTheItemAndTheObjectHoldingIt) {
    World w;
    auto chest = std::dynamic_pointer_cast<Meca_Touch_Only>(w.place("Chest", "Coffre_1", 200, 200));
    ASSERT_TRUE(chest);
    auto* item = chest->Coeur() ? chest->Coeur()->asClip() : nullptr;
    ASSERT_TRUE(item);
    EXPECT_EQ(chest->Anim(), nullptr) << "an absent slot is empty";
    w.tap(230, 230);
    EXPECT_EQ(item->currentFrame(), 6);
    EXPECT_EQ(chest->currentFrame(), 11);
}

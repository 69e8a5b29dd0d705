// The frame-action interpreter: each action's semantics and random formula, on fixture kinds.
#include <gtest/gtest.h>

#include "SceneryWorld.h"

using namespace scenery;

namespace {

// Tests the interpreter on tiny made-up art, where each symbol has just the frames, labels, stops,
// hit area and children its test needs. A test registers a kind's frame lists with w.kind, places
// the clip, ticks or taps it, then reads playheads, cues, tweens and unused draws. Kinds are
// registered before the clip is made, because the list of frame 1 runs during creation; draws for
// that frame must be queued earlier still. A clip starts on frame 1, so n ticks of plain playing
// bring it to frame n + 1.
const char* kArt = R"({"symbols":{
  "Cycle":   {"frames": 30, "hit": {"rect": [-50, -50, 100, 100]}},
  "Ten":     {"frames": 10},
  "Spark":   {"frames": 10},
  "Dice":    {"frames": 100},
  "Sky":     {"frames": 20, "labels": {"toNight": 5, "toDay": 12}, "stops": [1, 11, 20]},
  "Lamp":    {"frames": 10, "labels": {"ON": 4}},
  "Room":    {"layers": [{"symbol": "Sky", "name": "fond"},
                         {"symbol": "Moon", "name": "moon", "keys": [{"f": 1, "x": 200, "y": 200}]}]},
  "Moon":    {"frames": 30, "hit": {"rect": [-50, -50, 100, 100]}},
  "Tree_Mesh": {"layers": [{"symbol": "Lamp", "name": "Lamp2"}]},
  "Lion":    {"frames": 40, "labels": {"Loop": 2, "Touch": 20}, "hit": {"rect": [-50, -50, 100, 100]}},
  "Holder_Stop":    {"frames": 20, "layers": [{"symbol": "Kid_Stop", "name": "kid"}]},
  "Holder_Play":    {"frames": 20, "layers": [{"symbol": "Kid_Play", "name": "kid"}]},
  "Holder_Restart": {"frames": 20, "layers": [{"symbol": "Kid_Restart", "name": "kid"}]},
  "Holder_Rewind":  {"frames": 20, "layers": [{"symbol": "Kid_Rewind", "name": "kid"}]},
  "Kid_Stop": {"frames": 10}, "Kid_Play": {"frames": 10}, "Kid_Restart": {"frames": 10}, "Kid_Rewind": {"frames": 10},
  "Rock_A": {"frames": 10}, "Rock_B": {"frames": 10}, "Smoke": {"frames": 5},
  "Stage":   {}
}})";

}  // namespace

TEST(Interpreter, TapCycleAnswersEachTouchWithTheNextGestureThenStartsOver) {
    SceneryWorld w(kArt);
    // Stops on 1, 10 and 21 split the 30 frames into three gestures. The third starts on 22, runs
    // past 30 and wraps to 1, whose stop ends it, so a fourth touch begins again with cue A.
    w.kind({{"Cycle"},
            Behaviour::Meca_Touch_Play,
            {{1, {stop()}}, {2, {cue("A")}}, {10, {stop()}}, {11, {cue("B")}}, {21, {stop()}}, {22, {cue("C")}}}});
    auto c = w.place("Cycle", "c", 200, 200);
    EXPECT_TRUE(c->isA("Cycle"));
    EXPECT_TRUE(c->isA("Meca_Touch_Play"));
    std::vector<int> rests;
    for (int i = 0; i < 4; ++i) {
        w.tap(200, 200);
        if (i == 0) {
            w.ticks(3);
            w.tap(200, 200);  // during the gesture: changes nothing
        }
        // The longest gesture takes 9 or 10 ticks, so 25 bring each one to its stop with room to
        // spare, and any overrun would show as a wrong resting frame.
        w.ticks(25);
        rests.push_back(c->currentFrame());
    }
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"A", "B", "C", "A"}));
    EXPECT_EQ(rests, (std::vector<int>{10, 21, 1, 10}));
}

TEST(Interpreter, AJumpLetsTheRestOfItsListRunThenTheTargetsList) {
    SceneryWorld w(kArt);
    // Frame 3 is entered on the second tick. Its jump moves the playhead to 8, but B still plays
    // before C, as the target's list waits for the current one to end. Frames 4 to 7 share one
    // list, and it must not run, since the jump passes over them without entering them.
    w.kind({{"Ten"},
            Behaviour::Plain,
            {{3, {cue("A"), goStop(8), cue("B")}}, {4, 7, {cue("skipped")}}, {8, {cue("C")}}}});
    auto c = w.place("Ten");
    w.ticks(5);
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(c->currentFrame(), 8);
    EXPECT_FALSE(c->isPlaying());
}

TEST(Interpreter, AJumpToALabelTheArtLacksDoesNothingAndTheListGoesOn) {
    SceneryWorld w(kArt);
    // Both the missing label and the missing sibling are passed over without ending the list, so
    // the cue after them still plays and the clip is on frame 3 after two ticks.
    w.kind({{"Ten"}, Behaviour::Plain, {{2, {goStop("Nowhere"), tellSibling("nobody", play()), cue("D")}}}});
    auto c = w.place("Ten");
    w.ticks(2);
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"D"}));
    EXPECT_EQ(c->currentFrame(), 3) << "still playing";
}

namespace {
// One draw made on frame 1 of a 100-frame clip, with the frame it must land on. For bounds lo and
// hi, N is hi - lo + 1 and K is lo - 1: bounds 2 and 96 with r = 0.5 give ceil(47.5) + 1 = 49. A
// draw of exactly 0 would fall one below lo and is expected on lo.
struct DrawCase {
    FrameAction draw;
    double r;
    int frame;
    // randomStart leaves the clip playing from the drawn frame, randomStill holds it there.
    bool playing;
};
// GoogleTest finds this by argument type, so it has to share a namespace with the struct. Without
// it a failing case would be shown as raw bytes.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << "r = " << c.r << " -> frame " << c.frame; }
class RandomFrames : public testing::TestWithParam<DrawCase> {};
}  // namespace

TEST_P(RandomFrames, FrameIsCeilOfRTimesNPlusK) {
    const DrawCase c = GetParam();
    SceneryWorld w(kArt);
    w.kind({{"Dice"}, Behaviour::Plain, {{1, {c.draw, cue("One")}}}});
    w.e.random().queue(c.r);
    // If landing on frame 1 ran its list again, the list would draw a second time and take this
    // value.
    w.e.random().queue(0.875);  // must stay unused: frame 1 draws once
    auto d = w.place("Dice");
    EXPECT_EQ(d->currentFrame(), c.frame);
    EXPECT_EQ(d->isPlaying(), c.playing);
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"One"})) << "a draw of frame 1 runs frame 1 no second time";
    // The spare value is still next in the queue, so exactly one draw was made.
    EXPECT_EQ(w.e.random().next(), 0.875);
}

// The cases sit on the edges: 0.0 and 0.005 both give frame 1, and 0.999 gives ceil(99.9) = 100,
// so the last frame can be reached.
INSTANTIATE_TEST_SUITE_P(Draws, RandomFrames,
                         testing::Values(DrawCase{randomStart(1, 100), 0.0, 1, true},
                                         DrawCase{randomStart(1, 100), 0.005, 1, true},
                                         DrawCase{randomStart(1, 100), 0.5, 50, true},
                                         DrawCase{randomStart(1, 100), 0.999, 100, true},
                                         DrawCase{randomStart(2, 96), 0.5, 49, true},
                                         DrawCase{randomStill(2, 4), 0.99, 4, false},
                                         DrawCase{randomStill(1, 8), 0.0, 1, false}));

namespace {
// A gate, the draw it gets and the cue of the branch that must be taken.
struct BranchCase {
    FrameAction gate;
    double r;
    const char* taken;
};
void PrintTo(const BranchCase& c, std::ostream* os) { *os << "r = " << c.r << " -> " << c.taken; }
class Branches : public testing::TestWithParam<BranchCase> {};
}  // namespace

TEST_P(Branches, ChanceIsCeilOfRTimesKEqualsOneAndCoinFlipIsTheMiddleHalf) {
    const BranchCase c = GetParam();
    SceneryWorld w(kArt);
    // The cue after the gate shows that the outer list goes on whichever branch was taken.
    w.kind({{"Ten"}, Behaviour::Plain, {{2, {c.gate, cue("after")}}}});
    w.place("Ten");
    // Queued after placing, because the gate sits on frame 2 and draws in the tick below.
    w.e.random().queue(c.r);
    w.e.tick();
    EXPECT_EQ(w.cues(), (std::vector<std::string>{c.taken, "after"}));
}

INSTANTIATE_TEST_SUITE_P(
    Draws, Branches,
    testing::Values(BranchCase{chance(30, {cue("then")}, {cue("else")}), 0.0, "else"},
                    BranchCase{chance(30, {cue("then")}, {cue("else")}), 0.01, "then"},
                    BranchCase{chance(30, {cue("then")}, {cue("else")}), 1.0 / 30, "then"},
                    BranchCase{chance(30, {cue("then")}, {cue("else")}), 0.034, "else"},
                    BranchCase{chance(4, {cue("then")}, {cue("else")}), 0.25, "then"},
                    BranchCase{coinFlip({cue("then")}, {cue("else")}), 0.2499, "else"},
                    BranchCase{coinFlip({cue("then")}, {cue("else")}), 0.25, "then"},
                    BranchCase{coinFlip({cue("then")}, {cue("else")}), 0.7499, "then"},
                    BranchCase{coinFlip({cue("then")}, {cue("else")}), 0.75, "else"}));

TEST(Interpreter, AShakeReplacesTheRunningShakeOfTheSameClipOnly) {
    SceneryWorld w(kArt);
    // A shake moves the clip's parent, given an amplitude and a duration in seconds. Both kinds
    // stop after their last shake; otherwise the ten-frame clips would come round to frame 2 and
    // shake again.
    w.kind({{"Rock_A"}, Behaviour::Plain, {{2, {shake(10, 1.0f)}}, {5, {shake(4, 0.5f)}}, {6, {stop()}}}});
    w.kind({{"Rock_B"}, Behaviour::Plain, {{2, {shake(6, 0.2f)}}, {3, {stop()}}}});
    auto scene = w.place("Stage");
    auto a = w.e.create("Rock_A"), b = w.e.create("Rock_B");
    scene->addChild(a);
    scene->addChild(b);
    w.e.tick();
    // Two tweens run on the same scene, one for each clip that asked, so a running shake belongs
    // to the clip and not to the parent it moves.
    EXPECT_EQ(w.e.scheduler().tweenCount(), 2u);
    // Absolute values: the last shake started (B's) set y to its amplitude, then ran one tick.
    EXPECT_FLOAT_EQ(scene->y(), 6.0f * (1.0f - eng::ease::elasticOut(1.0f / 30 / 0.2f)));
    w.ticks(3);  // A enters frame 5 and shakes again; B's shake is not A's to replace
    EXPECT_EQ(w.e.scheduler().tweenCount(), 2u);
    // At 30 ticks a second the second shake of 0.5 s lasts 15 ticks. The first, of 1 s, would need
    // 30, and only 19 have passed in all, so a tween count of 0 proves that it was replaced and
    // not merely finished.
    w.ticks(15);  // A's second shake ends; its first, had it run on, would still move the scene
    EXPECT_EQ(w.e.scheduler().tweenCount(), 0u);
    // A finished shake must leave the parent exactly where it was.
    EXPECT_FLOAT_EQ(scene->y(), 0.0f);
}

TEST(Interpreter, RemoveSelfEndsItsListAndParentActionsWithoutAParentDoNothing) {
    SceneryWorld w(kArt);
    // Removal ends the list when there is a parent to leave, so "after" must not play.
    w.kind({{"Ten"}, Behaviour::Plain, {{3, {cue("before"), removeSelf(), cue("after")}}}});
    // Without a parent, removeSelf is passed over like the other parent actions and the cue behind
    // it still plays.
    w.kind({{"Orphan"},
            Behaviour::Plain,
            {{1, {parentStop(), parentPlay(), parentRestart(), parentRewind(), shake(3, 1), bringToFront(), removeSelf(),
                  cue("still here")}}}});
    auto gone = w.place("Ten");
    // Created but never added to anything, so it has no parent while its frame 1 list runs.
    auto orphan = w.e.create("Orphan");
    w.ticks(4);
    EXPECT_TRUE(gone->disposed() || gone->pooled());
    EXPECT_EQ(w.root->numChildren(), 0u);
    EXPECT_FALSE(orphan->disposed());
    // The orphan's cue comes first although it was made second: its list ran at creation, while
    // the other clip needs two ticks to reach frame 3.
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"still here", "before"}));
}

TEST(Interpreter, ASpentEffectComesBackFromThePoolAsANewOne) {
    // Effects spawned again and again reuse the spent ones: each comes back on its first frame, playing,
    // with no transform or variable left from its last life, and nothing queued for it then runs now.
    SceneryWorld w(kArt);
    w.kind({.names = {"Spark"}, .behaviour = Behaviour::Plain, .frames = {{1, {cue("spark")}}, {4, {removeSelf(), cue("never")}}},
            .variables = {{"Count", 2}}});
    auto first = w.place("Spark");
    // Variables live on the scripted side of the clip. The pointer stays good for the second life,
    // because that is the same instance.
    auto* scripted = dynamic_cast<Scripted*>(first.get());
    ASSERT_TRUE(scripted);
    scripted->setVar("Count", 9);
    first->setPosition(40, 50);
    first->setRotation(30);
    // Three ticks lead from frame 1 to 4, where the clip removes itself and goes to the pool, even
    // though the test still holds a pointer to it.
    w.ticks(3);
    ASSERT_TRUE(first->pooled());
    auto second = w.place("Spark");
    EXPECT_EQ(second, first) << "the same instance, taken from the pool";
    EXPECT_FALSE(second->pooled());
    EXPECT_EQ(second->currentFrame(), 1);
    EXPECT_TRUE(second->isPlaying());
    EXPECT_FLOAT_EQ(second->x(), 0);
    EXPECT_FLOAT_EQ(second->rotation(), 0);
    // Back to the value declared with the kind, not the 9 written during the first life.
    EXPECT_DOUBLE_EQ(scripted->var("Count"), 2);
    auto third = w.place("Spark");
    EXPECT_NE(third, first) << "while it is busy again, the next one is new";
    w.ticks(3);
    // One cue for each of the three placings: a clip from the pool runs its frame 1 list again
    // just as a new one does.
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"spark", "spark", "spark"})) << "never a line after the removal";
}

namespace {
// A holder whose child acts on it. Each case starts the holder in the opposite playing state to
// the one expected, so that only the action can account for the change.
struct ParentCase {
    const char* holder;
    FrameAction action;
    bool parentPlaying;  // before the action
    int frame;           // the parent's, after it
    bool playing;
};
class ParentActions : public testing::TestWithParam<ParentCase> {};
}  // namespace

TEST_P(ParentActions, ActOnTheParentsPlayhead) {
    const ParentCase c = GetParam();
    SceneryWorld w(kArt);
    const std::string holder = c.holder;
    // "Holder_" is 7 characters long, so the rest of the name picks the matching child:
    // Holder_Stop holds Kid_Stop.
    w.kind({{"Kid_" + holder.substr(7)}, Behaviour::Plain, {{3, {c.action}}}});
    auto h = w.place(holder);
    if (c.parentPlaying) h->gotoAndPlay(10);
    else h->gotoAndStop(10);
    // A playing holder has therefore gone from 10 to 12 when the action arrives, and parentStop
    // leaves it there. A stopped one is still on 10, which is what parentPlay starts from.
    w.ticks(2);  // the holder steps before its child, then the child enters frame 3
    EXPECT_EQ(h->currentFrame(), c.frame);
    EXPECT_EQ(h->isPlaying(), c.playing);
}

// The same suffix names the test, so the four holders must end differently.
INSTANTIATE_TEST_SUITE_P(Ops, ParentActions,
                         testing::Values(ParentCase{"Holder_Stop", parentStop(), true, 12, false},
                                         ParentCase{"Holder_Play", parentPlay(), false, 10, true},
                                         ParentCase{"Holder_Restart", parentRestart(), false, 1, true},
                                         ParentCase{"Holder_Rewind", parentRewind(), true, 1, false}),
                         [](const auto& p) { return std::string(p.param.holder).substr(7); });

TEST(Interpreter, TellJumpsASiblingOrAChild) {
    SceneryWorld w(kArt);
    // Touch one plays from 2 to the stop on 18, touch two starts on 19. Each gesture first sends
    // the sibling to its label, then plays its own cue.
    w.kind({{"Moon"},
            Behaviour::Meca_Touch_Play,
            {{1, {stop()}},
             {2, {tellSibling("fond", goPlay("toNight")), cue("Owl_1")}},
             {18, {stop()}},
             {19, {tellSibling("fond", goPlay("toDay")), cue("Roster_1")}}}});
    // The child is told from the parent's frame 1, which works only because the children already
    // exist when that list runs.
    w.kind({{"Tree_Mesh"}, Behaviour::Plain, {{1, {tellChild("Lamp2", goStop("ON"))}}}});
    auto room = w.place("Room");
    auto* fond = room->childByName("fond")->asClip();
    w.tap(200, 200);
    EXPECT_EQ(fond->currentLabel(), "toNight");
    // The moon needs 16 ticks to its stop, while the sky goes from 5 to 11 and is held by a stop
    // of its own art, with no kind registered for it.
    w.ticks(20);
    EXPECT_EQ(fond->currentFrame(), 11) << "night holds on its stop";
    w.tap(200, 200);
    EXPECT_EQ(fond->currentLabel(), "toDay");
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Owl_1", "Roster_1"}));

    auto tree = w.place("Tree_Mesh");
    auto* lamp = tree->childByName("Lamp2")->asClip();
    // "ON" is frame 4, and the lamp is already there without a tick.
    EXPECT_EQ(lamp->currentFrame(), 4);
    EXPECT_FALSE(lamp->isPlaying());
}

TEST(Interpreter, PlaceTurnAndResizeDrawOneRPerValue) {
    SceneryWorld w(kArt);
    w.kind({{"Ten"}, Behaviour::Plain, {{1, {place({0, 1000}, {300, 600}), turn({-15, 15}), resize({0.5f, 1})}}}});
    // Taken in the order of the list: x, y, angle, size. The angle is -15 + 0.75 * 30 = 7.5, the
    // size 0.5 + 0.2 * 0.5 = 0.6. Size takes a single draw for both axes, so the clip keeps its
    // proportions.
    for (double r : {0.25, 0.5, 0.75, 0.2}) w.e.random().queue(r);
    auto c = w.place("Ten");
    EXPECT_FLOAT_EQ(c->x(), 250);
    EXPECT_FLOAT_EQ(c->y(), 450);
    EXPECT_FLOAT_EQ(c->rotation(), 7.5f);
    EXPECT_FLOAT_EQ(c->scaleX(), 0.6f);
    EXPECT_FLOAT_EQ(c->scaleY(), 0.6f);
}

TEST(Interpreter, BringToFrontMovesItAboveItsSiblings) {
    SceneryWorld w(kArt);
    w.kind({{"Smoke"}, Behaviour::Plain, {{2, {bringToFront(), parentStop()}}}});
    auto scene = w.place("Stage");
    auto smoke = w.e.create("Smoke");
    // Added first, so it starts at index 0, behind the two others; the top of three children is
    // index 2.
    scene->addChild(smoke);
    scene->addChild(w.e.create("Ten"));
    scene->addChild(w.e.create("Ten"));
    w.e.tick();
    EXPECT_EQ(scene->childIndex(smoke.get()), 2);
}

namespace {
// The lion's roar counter, written as a kind's own logic over its variable.
void roarCounter(eng::Clip&, Scripted& s) {
    // Variables are stored as doubles, hence the cast. Starting from 1, the touches see 1, 2, 3
    // and then 1 again: two roars, a meow and a roar.
    const int loops = static_cast<int>(s.var("LoopNumber"));
    if (loops < 3) {
        SoundControl::PlaySound("Lion_Roar_1");
        s.setVar("LoopNumber", loops + 1);
    } else {
        SoundControl::PlaySound("Cat_Meow_1");
        // Back to 1 and not 0, or the next series would have three roars before its meow.
        s.setVar("LoopNumber", 1);
    }
}
}  // namespace

TEST(Interpreter, VariablesAndCustomStepsCarryAKindsOwnLogic) {
    SceneryWorld w(kArt);
    // The idle loop jumps from 10 to "Loop" on frame 2, not to frame 1, whose list would set the
    // counter back to 1 on every round. The declared 0 is replaced as soon as frame 1 runs.
    w.kind({.names = {"Lion"},
            .behaviour = Behaviour::Meca_Touch_Only,
            .frames = {{1, {setVar("LoopNumber", 1)}}, {10, {goPlay("Loop")}}, {20, {custom(roarCounter)}}, {30, {goPlay("Loop")}}},
            .variables = {{"LoopNumber", 0}}});
    auto lion = w.place("Lion", "lion", 200, 200);
    auto* s = dynamic_cast<Scripted*>(lion.get());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->var("LoopNumber"), 1) << "set on frame 1";
    for (int i = 0; i < 4; ++i) {
        w.tap(200, 200);
        // The touch gesture runs from 20 to 30 and jumps back to the loop, which takes 10 ticks;
        // with 12 the lion is idle again and takes the next touch.
        w.ticks(12);
    }
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Lion_Roar_1", "Lion_Roar_1", "Cat_Meow_1", "Lion_Roar_1"}));
}

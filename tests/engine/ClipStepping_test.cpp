// The stepping rules every animated object relies on.
#include <gtest/gtest.h>

#include "TestWorld.h"

namespace {

// Frames count from 1 and a layer's "from" and "to" are both inclusive; a layer without them is
// there from frame 1. "Moving" spreads 100 units over ten steps, so its child gains 10 a frame.
const char* kArt = R"({"symbols":{
  "Five":   {"frames": 5, "labels": {"A": 1, "B": 3}},
  "One":    {"frames": 1},
  "Parent": {"frames": 4, "layers": [{"symbol": "Five", "name": "kid"}]},
  "Span":   {"frames": 6, "layers": [{"symbol": "One", "name": "part", "from": 2, "to": 4}]},
  "Moving": {"frames": 11, "layers": [{"symbol": "One", "name": "m",
              "keys": [{"f": 1, "x": 0}, {"f": 11, "x": 100}]}]}
}})";

struct Log {
    std::vector<std::string> lines;
    void add(std::string s) { lines.push_back(std::move(s)); }
};

}  // namespace

TEST(ClipStepping, FrameOneRunsAtCreationAndAgainOnWrap) {
    TestWorld w(kArt);
    Log log;
    // The last argument names the symbol whose timeline the class plays, so "Counted" gets the
    // five frames of "Five".
    w.e.registry().add("Counted", [&](eng::Engine& e, const eng::Symbol* s) {
        auto c = std::make_shared<eng::Clip>(e, s);
        c->addFrameScript(1, [&log] { log.add("f1"); });
        return c;
    }, "Five");
    auto c = w.place("Counted");
    EXPECT_EQ(log.lines.size(), 1u) << "frame 1 runs before the first draw";
    // Creation leaves the clip on frame 1, so four ticks reach frame 5 and the fifth wraps.
    w.ticks(4);
    EXPECT_EQ(c->currentFrame(), 5);
    EXPECT_EQ(log.lines.size(), 1u);
    w.ticks(1);
    EXPECT_EQ(c->currentFrame(), 1) << "wraps after the last frame";
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(ClipStepping, JumpInsideAListLetsTheRestRunThenTheTarget) {
    TestWorld w(kArt);
    Log log;
    w.e.registry().add("Jumper", [&](eng::Engine& e, const eng::Symbol* s) {
        auto c = std::make_shared<eng::Clip>(e, s);
        // A raw pointer, because a script owned by the clip and holding a shared pointer to it
        // would keep the clip alive for good.
        eng::Clip* self = c.get();
        c->addFrameScript(2, [&log, self] {
            log.add("2a");
            // The playhead moves at once, hence "2b@4", but the list of frame 4 waits until this
            // one has ended. Frame 3 is jumped over, so its list stays out of the log.
            self->gotoAndStop(4);
            log.add("2b@" + std::to_string(self->currentFrame()));
        });
        c->addFrameScript(4, [&log] { log.add("4"); });
        c->addFrameScript(3, [&log] { log.add("3"); });
        return c;
    }, "Five");
    auto c = w.place("Jumper");
    w.ticks(1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"2a", "2b@4", "4"}));
    EXPECT_EQ(c->currentFrame(), 4);
    EXPECT_FALSE(c->isPlaying());
}

TEST(ClipStepping, JumpToCurrentFrameRunsNothingAndFramesAreClamped) {
    TestWorld w(kArt);
    int runs = 0;
    w.e.registry().add("Still", [&](eng::Engine& e, const eng::Symbol* s) {
        auto c = std::make_shared<eng::Clip>(e, s);
        c->addFrameScript(1, [&runs] { ++runs; });
        c->addFrameScript(5, [&runs] { runs += 100; });
        return c;
    }, "Five");
    auto c = w.place("Still");
    // Creation already ran frame 1, so the count stands at 1 before this jump and must stay there.
    // Frame 0 is then clamped to 1, again the current frame, while 99 is clamped to 5 and adds its
    // 100.
    c->gotoAndStop(1);
    EXPECT_EQ(runs, 1);
    c->gotoAndStop(0);
    EXPECT_EQ(c->currentFrame(), 1);
    c->gotoAndStop(99);
    EXPECT_EQ(c->currentFrame(), 5);
    EXPECT_EQ(runs, 101);
    EXPECT_FALSE(c->gotoAndPlay(std::string_view("Nowhere"))) << "a missing label does nothing";
    EXPECT_EQ(c->currentFrame(), 5);
    EXPECT_FALSE(c->isPlaying());
}

TEST(ClipStepping, LabelOfAFrameIsTheNearestAtOrBefore) {
    TestWorld w(kArt);
    auto c = w.place("Five");
    // Frame 2 has no label of its own and answers with "A" from frame 1; likewise frame 5 answers
    // with "B" from frame 3.
    const std::vector<std::pair<int, std::string>> cases = {{1, "A"}, {2, "A"}, {3, "B"}, {5, "B"}};
    for (auto& [f, label] : cases) {
        c->gotoAndStop(f);
        EXPECT_EQ(c->currentLabel(), label) << "frame " << f;
    }
}

TEST(ClipStepping, StoppingAParentLeavesItsChildrenPlaying) {
    TestWorld w(kArt);
    auto p = w.place("Parent");
    auto* kid = p->childByName("kid")->asClip();
    p->stop();
    w.ticks(2);
    EXPECT_EQ(p->currentFrame(), 1);
    EXPECT_EQ(kid->currentFrame(), 3);
}

// Wrapping from the only frame back to itself does not count as entering it, so five ticks add no
// run to the one made at creation.
TEST(ClipStepping, SingleFrameClipNeverMoves) {
    TestWorld w(kArt);
    int runs = 0;
    w.e.registry().add("Single", [&](eng::Engine& e, const eng::Symbol* s) {
        auto c = std::make_shared<eng::Clip>(e, s);
        c->addFrameScript(1, [&runs] { ++runs; });
        return c;
    }, "One");
    w.place("Single");
    w.ticks(5);
    EXPECT_EQ(runs, 1);
}

TEST(ClipStepping, LayerSpansCreateAndRemoveTheirObjects) {
    TestWorld w(kArt);
    auto c = w.place("Span");
    EXPECT_EQ(c->childByName("part"), nullptr);
    w.ticks(1);
    ASSERT_NE(c->childByName("part"), nullptr);
    // Holds the object past its span, so that its parent can still be read after the timeline lets
    // it go. Three more ticks lead from frame 2 to 5, the first frame beyond the span.
    auto kept = c->childByName("part")->shared_from_this();
    w.ticks(3);
    EXPECT_EQ(c->childByName("part"), nullptr);
    EXPECT_EQ(kept->parent(), nullptr) << "out of the tree once the span ends";
    // Taken away by code inside its span: the timeline does not bring it back until it re-enters.
    c->gotoAndStop(2);
    c->childByName("part")->removeFromParent();
    // Frame 3 is still inside the span, so moving there is no new entry. The jump to 6 leaves the
    // span and the one back to 2 enters it again.
    c->gotoAndStop(3);
    EXPECT_EQ(c->childByName("part"), nullptr);
    c->gotoAndStop(6);
    c->gotoAndStop(2);
    EXPECT_NE(c->childByName("part"), nullptr);
}

TEST(ClipStepping, KeyframesMoveAChildUntilCodeTakesIt) {
    TestWorld w(kArt);
    auto c = w.place("Moving");
    w.ticks(5);
    auto* m = c->childByName("m");
    EXPECT_FLOAT_EQ(m->x(), 50.0f);
    // Setting y alone takes the whole transform from the timeline: x stays at 50, where the
    // keyframes would have brought it to 70 two ticks later.
    m->setY(7);  // code takes it
    w.ticks(2);
    EXPECT_FLOAT_EQ(m->x(), 50.0f);
}

TEST(ClipStepping, AnObjectWhoseSpanComesBackIsShownAsFirstBuilt) {
    // A plain clip of the art is kept across its absence and reset; one of a class of its own, which
    // may hold state a reset cannot know, is built anew. Either way it returns as it was first built.
    const char* art = R"({"symbols":{
      "Five": {"frames": 5, "layers": [{"symbol": "One", "name": "inner", "keys": [{"f": 1, "x": 3}, {"f": 5, "x": 7}]}]},
      "One":  {"frames": 1},
      "Span": {"frames": 6, "layers": [{"symbol": "Five", "name": "plain", "from": 2, "to": 4, "keys": [{"f": 2, "x": 10}]},
                                       {"symbol": "Classy", "name": "classy", "from": 2, "to": 4}]},
      "Classy": {"frames": 5}
    }})";
    for (bool plain : {true, false}) {
        SCOPED_TRACE(plain ? "plain" : "classy");
        TestWorld w(art);
        int firstFrames = 0;
        w.e.registry().add("Classy", [&](eng::Engine& e, const eng::Symbol* s) {
            auto c = std::make_shared<eng::Clip>(e, s);
            c->addFrameScript(1, [&firstFrames] { ++firstFrames; });
            return c;
        });
        auto c = w.place("Span");
        c->gotoAndStop(2);
        const char* name = plain ? "plain" : "classy";
        // This reference also keeps the old object's memory from being reused, so the pointer
        // comparison below cannot match a new clip by chance, and disposed() can still be asked.
        auto first = c->childByName(name)->shared_from_this();
        eng::Clip* fc = first->asClip();
        // The parent is stopped on frame 2, inside the span, while the child plays on from 1 to 4.
        w.ticks(3);
        EXPECT_EQ(fc->currentFrame(), 4);
        fc->setY(55);  // code moves it
        fc->stop();
        c->gotoAndStop(6);
        // Comes back in the middle of the span, not on its first frame; the key at frame 2 still
        // applies, which gives x 10.
        c->gotoAndStop(3);
        eng::Clip* back = c->childByName(name)->asClip();
        ASSERT_TRUE(back);
        EXPECT_EQ(back == fc, plain) << "kept and reset, or built anew";
        EXPECT_EQ(back->currentFrame(), 1);
        EXPECT_TRUE(back->isPlaying());
        EXPECT_FLOAT_EQ(back->y(), 0) << "the art's transform, not the one code gave it";
        if (plain) {
            EXPECT_FLOAT_EQ(back->x(), 10);
            // By frame 4 the keys had moved "inner" to 6, so 3 shows that the reset reaches down
            // the tree.
            EXPECT_FLOAT_EQ(back->childByName("inner")->x(), 3) << "its children too";
        } else {
            EXPECT_TRUE(first->disposed());
            // One run for each of the two clips built; the first got no further than frame 4 and
            // so did not wrap.
            EXPECT_EQ(firstFrames, 2);
        }
        w.ticks(2);
        EXPECT_EQ(back->currentFrame(), 3) << "and it plays on from there";
    }
}

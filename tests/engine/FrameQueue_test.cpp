// Frame actions go through one queue: each entered frame's list runs once, never nested inside another
// clip's list or timeline sync, and never for a clip that was removed.
#include <gtest/gtest.h>

#include <map>

#include "TestWorld.h"

namespace {

const char* kArt = R"({"symbols":{
  "Kid":    {"frames": 3},
  "Five":   {"frames": 5},
  "Parent": {"frames": 4, "layers": [{"symbol": "Kid", "name": "kid", "from": 2, "to": 2},
                                     {"symbol": "Kid", "name": "late", "from": 4, "to": 4}]},
  "Row":    {"frames": 5, "layers": [{"symbol": "Five", "name": "a"}, {"symbol": "Five", "name": "b"},
                                     {"symbol": "Five", "name": "c"}]}
}})";

// Registers `cls` drawn with `symbol`, logging "<tag><frame>" for every frame list that runs, and
// calling `extra(clip, frame)` after logging.
struct Logged {
    std::vector<std::string> log;
    std::function<void(eng::Clip&, int)> extra = [](eng::Clip&, int) {};
    void add(TestWorld& w, const std::string& cls, const std::string& symbol) {
        w.e.registry().add(cls, [this](eng::Engine& e, const eng::Symbol* s) {
            auto c = std::make_shared<eng::Clip>(e, s);
            eng::Clip* self = c.get();
            for (int f = 1; f <= c->totalFrames(); ++f)
                c->addFrameScript(f, [this, self, f] {
                    log.push_back((self->name().empty() ? self->className() : self->name()) + std::to_string(f));
                    extra(*self, f);
                });
            return c;
        }, symbol);
    }
};

eng::Clip* kid(eng::Clip& c, const char* name) {
    eng::DisplayObject* o = c.childByName(name);
    return o ? o->asClip() : nullptr;
}

// A clip of a kind that goes to the pool when it is retired, as effects do.
struct Recycled : eng::Clip {
    using eng::Clip::Clip;
    bool recyclable() const override { return true; }
};

}  // namespace

TEST(FrameQueue, AChildItsParentCreatesCanJumpTheParentFromItsFrameOne) {
    // The parent enters frame 2, whose layer creates the kid; the kid's frame 1 sends the parent to 4.
    // Frame 2 must have run, and frame 4 exactly once.
    TestWorld w(kArt);
    Logged L;
    L.add(w, "Parent", "Parent");
    L.add(w, "Kid", "Kid");
    L.extra = [](eng::Clip& c, int f) {
        if (c.name() == "kid" && f == 1) c.parent()->asClip()->gotoAndStop(4);
    };
    auto p = w.place("Parent", "p");
    L.log.clear();
    w.ticks(1);
    EXPECT_EQ(L.log, (std::vector<std::string>{"p2", "kid1", "p4", "late1"}));
    EXPECT_EQ(p->currentFrame(), 4);
    EXPECT_EQ(p->childByName("kid"), nullptr) << "the kid's span ended with the jump";
    EXPECT_NE(p->childByName("late"), nullptr);
}

TEST(FrameQueue, AJumpFromOutsideATickLetsTheSyncFinishBeforeAnyActionRuns) {
    // The same chain, started by a jump made from code outside a tick: the sync of frame 2 completes,
    // then the lists run in order, and the kid removed by the jump it made runs nothing more.
    TestWorld w(kArt);
    Logged L;
    L.add(w, "Parent", "Parent");
    L.add(w, "Kid", "Kid");
    std::weak_ptr<eng::DisplayObject> seenKid;
    L.extra = [&](eng::Clip& c, int f) {
        if (c.name() == "kid" && f == 1) {
            seenKid = c.weak_from_this();
            c.parent()->asClip()->gotoAndStop(4);
            L.log.push_back(c.disposed() ? "kid gone" : "kid still here");
        }
    };
    auto p = w.place("Parent", "p");
    p->stop();
    L.log.clear();
    p->gotoAndStop(2);
    EXPECT_EQ(L.log, (std::vector<std::string>{"p2", "kid1", "kid gone", "p4", "late1"}));
    EXPECT_EQ(w.e.pendingFrames(), 0u) << "a jump outside a tick settles before it returns";
}

TEST(FrameQueue, RemovedClipsRunNothingThatWasQueuedForThem) {
    // a's frame 2 removes b and then itself; b had entered its frame 2 in the same tick.
    TestWorld w(kArt);
    Logged L;
    L.add(w, "Five", "Five");
    L.extra = [](eng::Clip& c, int f) {
        if (c.name() == "a" && f == 2) {
            c.parent()->childByName("b")->removeFromParent();
            c.removeFromParent();
        }
    };
    w.e.registry().add("RowOfLogged", [](eng::Engine& e, const eng::Symbol* s) { return std::make_shared<eng::Clip>(e, s); },
                       "Row");
    auto row = w.place("RowOfLogged", "row");
    L.log.clear();
    w.ticks(2);
    EXPECT_EQ(L.log, (std::vector<std::string>{"a2", "c2", "c3"}));
    EXPECT_EQ(row->childByName("a"), nullptr);
    EXPECT_EQ(row->childByName("b"), nullptr);
}

TEST(FrameQueue, ActionsThatQueueMoreRunInTheSameDrainAndEachOnce) {
    // a's frame 2 plays b from 4; b's frame 4 stops c on 5: all within the first tick, each list once.
    TestWorld w(kArt);
    Logged L;
    L.add(w, "Five", "Five");
    L.extra = [](eng::Clip& c, int f) {
        eng::DisplayObject* row = c.parent();
        if (c.name() == "a" && f == 2) row->childByName("b")->asClip()->gotoAndPlay(4);
        if (c.name() == "b" && f == 4) row->childByName("c")->asClip()->gotoAndStop(5);
    };
    w.e.registry().add("RowOfLogged", [](eng::Engine& e, const eng::Symbol* s) { return std::make_shared<eng::Clip>(e, s); },
                       "Row");
    auto row = w.place("RowOfLogged", "row");
    L.log.clear();
    w.ticks(1);
    // b had entered its frame 2 before a's list sent it on, so that frame was never shown; c was still
    // on its frame 2 when its turn came.
    EXPECT_EQ(L.log, (std::vector<std::string>{"a2", "c2", "b4", "c5"}));
    EXPECT_EQ(kid(*row, "b")->currentFrame(), 4);
    EXPECT_EQ(kid(*row, "c")->currentFrame(), 5);
    EXPECT_FALSE(kid(*row, "c")->isPlaying());
    EXPECT_EQ(w.e.pendingFrames(), 0u);
}

TEST(FrameQueue, EveryFrameListRunsOnItsFrameAndIsSettledBeforeTheNextPhase) {
    // Ticks, a timer, a per-tick handler and taps all move one clip. Every list runs while its clip
    // stands on that frame, once per entered frame, and each phase finds the queue empty.
    TestWorld w(R"({"symbols":{"Ten": {"frames": 10, "hit": {"rect": [-50, -50, 100, 100]}}}})");
    std::vector<int> ran;
    std::vector<int> shown;  // every frame the playhead was left on by a phase
    eng::Clip* self = nullptr;
    w.e.registry().add("Ten", [&](eng::Engine& e, const eng::Symbol* s) {
        auto c = std::make_shared<eng::Clip>(e, s);
        self = c.get();
        for (int f = 1; f <= 10; ++f)
            c->addFrameScript(f, [&, f] {
                EXPECT_EQ(self->currentFrame(), f);
                ran.push_back(f);
            });
        return c;
    });
    auto c = w.place("Ten", "ten", 200, 200);
    shown.push_back(1);
    const eng::TimerId t = w.e.scheduler().createTimer(c, 100, [&] {
        EXPECT_EQ(w.e.pendingFrames(), 0u);
        c->gotoAndPlay(c->currentFrame() > 7 ? 1 : c->currentFrame() + 3);
        shown.push_back(c->currentFrame());
    });
    w.e.scheduler().startTimer(t, w.e.nowMs());
    w.e.scheduler().everyTick(c, [&] {
        EXPECT_EQ(w.e.pendingFrames(), 0u) << "the timeline phase drained before the handlers";
        if (c->isPlaying()) shown.push_back(c->currentFrame());
    });
    c->on(eng::EventType::PointerDown, [&](const eng::InputEvent&) {
        EXPECT_EQ(w.e.pendingFrames(), 0u);
        c->gotoAndStop(c->currentFrame() == 9 ? 2 : 9);
        shown.push_back(c->currentFrame());
    });
    for (int i = 0; i < 60; ++i) {
        if (i % 7 == 3) w.tap(200, 200);
        else w.ticks(1);
        EXPECT_EQ(w.e.pendingFrames(), 0u);
        if (i % 11 == 5) c->play();
    }
    // Each frame the clip entered and stayed on ran its list once: the runs and the entries agree.
    EXPECT_GT(ran.size(), 40u);
    EXPECT_EQ(ran, shown);
}

TEST(FrameQueue, AFirstFrameLifecyclePointRunsOnceEvenWhenFrameOneIsSkipped) {
    TestWorld w(kArt);
    struct Once : eng::Clip {
        using eng::Clip::Clip;
        int firsts = 0;
        void onFirstFrame() override { ++firsts; }
    };
    w.e.registry().add("Once", [](eng::Engine& e, const eng::Symbol* s) { return std::make_shared<Once>(e, s); }, "Five");
    auto a = std::static_pointer_cast<Once>(w.place("Once"));
    w.ticks(12);  // wraps through frame 1 twice
    EXPECT_EQ(a->firsts, 1);
}

TEST(FrameQueue, AChildsFirstFrameSeesItsLaterSiblingsWhereverTheSceneIsBuilt) {
    // A scene built at start-up (outside a tick) or by a frame action (inside one): either way the
    // whole timeline is built before the first child's frame 1 runs, so a sibling of a later layer is there.
    TestWorld w(R"({"symbols":{
      "Kid":  {"frames": 3},
      "Pair": {"frames": 2, "layers": [{"symbol": "Seeker", "name": "first"}, {"symbol": "Kid", "name": "second"}]},
      "Seeker": {"frames": 3}
    }})");
    std::vector<std::string> seen;
    w.e.registry().add("Seeker", [&](eng::Engine& e, const eng::Symbol* s) {
        auto c = std::make_shared<eng::Clip>(e, s);
        eng::Clip* self = c.get();
        c->addFrameScript(1, [&seen, self] {
            seen.push_back(self->parent() && self->parent()->childByName("second") ? "found" : "missing");
        });
        return c;
    });
    w.place("Pair");
    auto maker = w.place("Kid", "maker");
    maker->addFrameScript(2, [&w] { w.root->addChild(w.e.create("Pair")); });
    w.ticks(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"found", "found"}));
}

TEST(FrameQueue, WhatLeftTheTreeBeforeTheDrainRunsNothingQueuedForIt) {
    // Inside a tick handler a clip jumps (or code asks for a call after the queued frames), then leaves
    // the tree before the drain that follows the handler; code still holds it, so only the queue's own
    // checks keep its entries from running. A pooled one taken again runs only its new first frame.
    enum class Leave { Removed, ParentRemoved, Retired, RetiredAndTakenAgain };
    struct Case {
        const char* what;
        Leave how;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"removed", Leave::Removed, {}},
        {"its parent removed", Leave::ParentRemoved, {}},
        {"retired to the pool", Leave::Retired, {}},
        {"retired and taken again", Leave::RetiredAndTakenAgain, {"frame 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w(kArt);
        std::vector<std::string> log;
        w.e.registry().add("Recycled", [&](eng::Engine& e, const eng::Symbol* s) {
            auto clip = std::make_shared<Recycled>(e, s);
            for (int f = 1; f <= clip->totalFrames(); ++f)
                clip->addFrameScript(f, [&log, f] { log.push_back("frame " + std::to_string(f)); });
            return clip;
        }, "Five");
        auto holder = w.place("Row", "holder");
        auto clip = w.e.create("Recycled", "clip");
        holder->addChild(clip);
        std::shared_ptr<eng::Clip> again;
        bool done = false;
        w.e.scheduler().everyTick(w.root, [&] {
            if (std::exchange(done, true)) return;
            log.clear();
            clip->gotoAndStop(4);
            w.e.afterQueuedFrames(*clip, [&log] { log.push_back("call"); });
            switch (c.how) {
                case Leave::Removed: clip->removeFromParent(); break;
                case Leave::ParentRemoved: holder->removeFromParent(); break;
                case Leave::Retired: clip->retire(); break;
                case Leave::RetiredAndTakenAgain:
                    clip->retire();
                    again = w.e.create("Recycled", "again");
                    w.root->addChild(again);
                    break;
            }
            EXPECT_GT(w.e.pendingFrames(), 0u) << "the handler's drain comes after it";
        });
        w.ticks(1);
        EXPECT_EQ(log, c.expected);
        if (again) {
            EXPECT_EQ(again.get(), clip.get()) << "the pool gave the same clip back";
        }
    }
}

TEST(FrameQueue, AFrameListStopsWhereItsClipLeavesTheTree) {
    // The first action of a frame takes its clip out (a spent effect removing or retiring itself):
    // the actions after it in the same list never run.
    for (bool retire : {false, true}) {
        SCOPED_TRACE(retire ? "retired" : "removed");
        TestWorld w(kArt);
        std::vector<std::string> log;
        w.e.registry().add("Recycled", [&](eng::Engine& e, const eng::Symbol* s) {
            auto clip = std::make_shared<Recycled>(e, s);
            eng::Clip* self = clip.get();
            clip->addFrameScript(3, [&log, self, retire] {
                log.push_back("leave");
                if (retire) self->retire();
                else self->removeFromParent();
            });
            clip->addFrameScript(3, [&log] { log.push_back("after"); });
            return clip;
        }, "Five");
        auto clip = w.place("Recycled", "clip");
        w.ticks(4);
        EXPECT_EQ(log, (std::vector<std::string>{"leave"}));
        EXPECT_EQ(clip->parent(), nullptr);
    }
}

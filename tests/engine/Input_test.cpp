// Input reaches the deepest visible, input-enabled object under the point, then its ancestors.
#include <gtest/gtest.h>

#include "TestWorld.h"

namespace {
const char* kArt = R"({"symbols":{
  "Dot":    {"hit": {"circle": [0, 0, 10]}},
  "Box":    {"hit": {"rect": [-50, -50, 100, 100]}},
  "Small":  {"hit": {"rect": [-10, -10, 20, 20]}},
  "Holder": {"hit": {"rect": [-50, -50, 100, 100]},
             "layers": [{"symbol": "Small", "name": "a", "keys": [{"f": 1, "x": -20}]},
                        {"symbol": "Small", "name": "b", "keys": [{"f": 1, "x": 20}]}]}
}})";

struct Recorder {
    std::vector<std::string> seen;
    void watch(eng::DisplayObject* o, eng::EventType t, const std::string& tag) {
        o->on(t, [this, tag](const eng::InputEvent& ev) { seen.push_back(tag + ":" + ev.target->name()); });
    }
};
}  // namespace

TEST(Input, TouchGoesToTheDeepestObjectThenItsAncestors) {
    TestWorld w(kArt);
    auto h = w.place("Holder", "holder", 200, 200);
    Recorder r;
    r.watch(h.get(), eng::EventType::TouchBegin, "holder");
    r.watch(h->childByName("a"), eng::EventType::TouchBegin, "a");
    r.watch(h->childByName("b"), eng::EventType::TouchBegin, "b");
    w.tap(180, 200);  // on part a
    w.tap(230, 230);  // on the holder only
    EXPECT_EQ(r.seen, (std::vector<std::string>{"a:a", "holder:a", "holder:holder"}));
}

TEST(Input, HiddenObjectsAndTheirChildrenAreNotTouchable) {
    TestWorld w(kArt);
    auto under = w.place("Box", "under", 200, 200);
    auto h = w.place("Holder", "holder", 200, 200);
    Recorder r;
    r.watch(under.get(), eng::EventType::TouchBegin, "under");
    r.watch(h->childByName("a"), eng::EventType::TouchBegin, "a");
    h->setVisible(false);
    w.tap(180, 200);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"under:under"}));
}

TEST(Input, InputFlagsHandTheEventUp) {
    TestWorld w(kArt);
    auto h = w.place("Holder", "holder", 200, 200);
    Recorder r;
    r.watch(h.get(), eng::EventType::PointerDown, "holder");
    h->mouseChildren = false;  // the holder keeps its parts' events
    w.tap(180, 200);
    h->mouseChildren = true;
    h->childByName("a")->mouseEnabled = false;  // a part that cannot be a target hands it to its parent
    w.tap(180, 200);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"holder:holder", "holder:holder"}));
}

TEST(Input, ASlidingFingerCountsEachPartItEnters) {
    TestWorld w(kArt);
    auto h = w.place("Holder", "holder", 200, 200);
    Recorder r;
    r.watch(h.get(), eng::EventType::TouchOver, "over");
    w.e.input(eng::Engine::RawKind::Down, 3, 100, 100, false);  // down outside
    w.e.input(eng::Engine::RawKind::Move, 3, 180, 200, false);  // onto a
    w.e.input(eng::Engine::RawKind::Move, 3, 181, 201, false);  // still a: no new entry
    w.e.input(eng::Engine::RawKind::Move, 3, 220, 200, false);  // onto b
    w.e.input(eng::Engine::RawKind::Move, 3, 200, 240, false);  // onto the holder itself
    w.e.input(eng::Engine::RawKind::Up, 3, 200, 240, false);
    w.e.input(eng::Engine::RawKind::Move, 3, 180, 200, false);  // no longer down: nothing
    w.e.tick();
    EXPECT_EQ(r.seen, (std::vector<std::string>{"over:a", "over:b", "over:holder"}));
}

TEST(Input, ListenersOfARemovedObjectNeverRun) {
    TestWorld w(kArt);
    auto h = w.place("Holder", "holder", 200, 200);
    int parentCalls = 0;
    h->on(eng::EventType::TouchBegin, [&](const eng::InputEvent&) { ++parentCalls; });
    // The part removes its holder while the event is on its way up.
    h->childByName("a")->on(eng::EventType::TouchBegin, [&](const eng::InputEvent&) { h->removeFromParent(); });
    w.tap(180, 200);
    EXPECT_EQ(parentCalls, 0);
    EXPECT_TRUE(h->disposed());
}

TEST(Input, AListenerThatRemovesAnObjectStopsTheListenersStillToComeOnIt) {
    // What a listener takes out of the tree hears nothing more of the event: not its own later
    // listeners, not those of the parts removed with it, not its stage listeners; nor does a spent
    // clip sent to the pool, which is kept alive with its listeners to be shown again.
    struct Recycled : eng::Clip {
        using eng::Clip::Clip;
        bool recyclable() const override { return true; }
    };
    enum class Removes { ItsOwnObject, ItsObjectsParent, ItsOwnObjectToThePool, ItsObjectsParentToThePool, AnotherStageListener };
    for (Removes what : {Removes::ItsOwnObject, Removes::ItsObjectsParent, Removes::ItsOwnObjectToThePool,
                         Removes::ItsObjectsParentToThePool, Removes::AnotherStageListener}) {
        SCOPED_TRACE(static_cast<int>(what));
        TestWorld w(kArt);
        w.e.registry().add("RecycledHolder", [](eng::Engine& e, const eng::Symbol* s) { return std::make_shared<Recycled>(e, s); },
                           "Holder");
        auto h = w.place("RecycledHolder", "holder", 200, 200);
        auto other = w.place("Box", "other", 600, 600);
        eng::DisplayObject* part = h->childByName("a");
        std::vector<std::string> heard;
        const auto takeOut = [&](eng::DisplayObject* o, bool pool) {
            if (pool) o->asClip()->retire();
            else o->removeFromParent();
        };
        switch (what) {
            case Removes::AnotherStageListener:
                w.e.onStageEvent(h, eng::EventType::PointerDown, [&](const eng::InputEvent&) {
                    heard.push_back("first");
                    other->removeFromParent();
                });
                w.e.onStageEvent(other, eng::EventType::PointerDown, [&](const eng::InputEvent&) { heard.push_back("second"); });
                break;
            case Removes::ItsOwnObjectToThePool:
                part = h.get();  // the pooled one is the holder: the target is the object it retires
                [[fallthrough]];
            default:
                part->on(eng::EventType::PointerDown, [&, what](const eng::InputEvent&) {
                    heard.push_back("first");
                    const bool pool = what == Removes::ItsOwnObjectToThePool || what == Removes::ItsObjectsParentToThePool;
                    takeOut(what == Removes::ItsOwnObject || what == Removes::ItsOwnObjectToThePool ? part : h.get(), pool);
                });
                part->on(eng::EventType::PointerDown, [&](const eng::InputEvent&) { heard.push_back("second"); });
                h->on(eng::EventType::PointerDown, [&](const eng::InputEvent&) { heard.push_back("holder"); });
                break;
        }
        w.tap(what == Removes::ItsOwnObjectToThePool ? 230 : 180, 200);
        // The holder itself stays when only its part goes, and hears the event as the part's ancestor.
        const std::vector<std::string> expected =
            what == Removes::ItsOwnObject ? std::vector<std::string>{"first", "holder"} : std::vector<std::string>{"first"};
        EXPECT_EQ(heard, expected);
    }
}

TEST(Input, ALiftThatRemovesItsTargetsHolderEndsThatLiftsEvents) {
    TestWorld w(kArt);
    std::weak_ptr<eng::DisplayObject> holder = w.place("Holder", "holder", 200, 200);
    int pointerUps = 0;
    holder.lock()->on(eng::EventType::PointerUp, [&](const eng::InputEvent&) { ++pointerUps; });
    // The end of the touch removes the holder for good (a key that closes its pop-up); the pointer's
    // lift that follows must not walk up through what is gone.
    w.e.onStageEvent(w.root, eng::EventType::TouchEnd, [&](const eng::InputEvent&) {
        if (auto h = holder.lock()) w.root->removeChild(h.get());
    });
    w.tap(180, 200);
    EXPECT_TRUE(holder.expired());
    EXPECT_EQ(pointerUps, 0);
}

TEST(Input, DraggedObjectKeepsItsOffsetFromTheFinger) {
    // The mouse, and a second finger that is not the primary pointer while the mouse rests elsewhere.
    for (auto [id, primary] : {std::pair{0, true}, {3, false}}) {
        SCOPED_TRACE(id);
        TestWorld w(kArt);
        auto b = w.place("Box", "box", 200, 200);
        b->on(eng::EventType::TouchBegin, [&](const eng::InputEvent& ev) { w.e.startDrag(b, ev.touchId); });
        int drops = 0;
        w.e.onStageEvent(b, eng::EventType::TouchEnd, [&, touch = id](const eng::InputEvent& ev) { drops += ev.touchId == touch; });
        w.e.input(eng::Engine::RawKind::Move, 0, 900, 700, true);
        w.e.input(eng::Engine::RawKind::Down, id, 210, 190, primary);
        w.e.tick();
        w.e.input(eng::Engine::RawKind::Move, id, 310, 290, primary);
        w.e.tick();
        EXPECT_FLOAT_EQ(b->x(), 300);
        EXPECT_FLOAT_EQ(b->y(), 300);
        // Lifted over nothing of the box (another object may lie on top): the stage still hears it.
        w.e.input(eng::Engine::RawKind::Up, id, 900, 20, primary);
        w.e.input(eng::Engine::RawKind::Move, id, 500, 500, primary);
        w.e.tick();
        EXPECT_FLOAT_EQ(b->x(), 300) << "the drag ends with its touch";
        EXPECT_EQ(drops, 1);
    }
}

TEST(Input, AnObjectSquashedFlatOnAnAxisCatchesNoTap) {
    // Buttons pop in from scale 0: until they have grown, a tap anywhere must not reach them.
    TestWorld w(kArt);
    auto under = w.place("Box", "under", 500, 400);
    auto flat = w.place("Holder", "flat", 200, 200);
    Recorder r;
    r.watch(under.get(), eng::EventType::TouchBegin, "under");
    r.watch(flat.get(), eng::EventType::TouchBegin, "flat");
    for (auto [sx, sy] : {std::pair{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}}) {
        flat->setScaleX(sx);
        flat->setScaleY(sy);
        w.tap(200, 200);  // its own origin, where an all-zero inverse would map every point
        w.tap(500, 400);  // far away, over another object
    }
    flat->setScaleX(1);
    flat->setScaleY(1);
    w.tap(180, 200);  // its part, once it has grown
    EXPECT_EQ(r.seen, (std::vector<std::string>{"under:under", "under:under", "under:under", "flat:a"}));
}

TEST(Input, WhatDrawsNothingCatchesNoTap) {
    // Smoke faded out, a screen fading in from nothing: the tap goes to what the child sees below.
    struct Case {
        const char* what;
        float holder, part;  // the holder's alpha and its part a's
        const char* reached;
    };
    const Case cases[] = {
        {"its own alpha 0", 1.0f, 0.0f, "holder:holder"},
        {"its parent's alpha 0", 0.0f, 1.0f, "under:under"},
        {"faint times faint rounds to nothing", 0.04f, 0.04f, "holder:holder"},
        {"faint but drawn", 0.1f, 0.1f, "a:a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w(kArt);
        auto under = w.place("Box", "under", 200, 200);
        auto h = w.place("Holder", "holder", 200, 200);
        Recorder r;
        r.watch(under.get(), eng::EventType::TouchBegin, "under");
        r.watch(h.get(), eng::EventType::TouchBegin, "holder");
        r.watch(h->childByName("a"), eng::EventType::TouchBegin, "a");
        h->setAlpha(c.holder);
        h->childByName("a")->setAlpha(c.part);
        w.tap(180, 200);  // on part a
        ASSERT_FALSE(r.seen.empty());
        EXPECT_EQ(r.seen.front(), c.reached);
    }
}

// A touch that lands on nothing answering still finds a near hiding spot: within its reach of its
// drawing, when nothing that answers is under the finger but what holds the spot, and nothing hides
// that part of it.
TEST(Input, ANearMissFindsAForgivingObjectWhenNothingElseAnswers) {
    enum Around { Nothing, Background, Neighbour, CoverLeft, Holder };
    struct Case {
        const char* what;
        float x, y;
        Around around;
        bool listening, forgiving;
        const char* expected;
    };
    // The spot: a disc of radius 10 at (200, 200), reach 24. The neighbour and the cover stand left of
    // it; the holder, which answers too, spans 150 to 250 across, the spot on it.
    const Case cases[] = {
        {"on the spot", 205, 200, Nothing, true, true, "spot"},
        {"20 beyond its edge", 230, 200, Nothing, true, true, "spot"},
        {"20 beyond, diagonally", 200 + 21.2f, 200 + 21.2f, Nothing, true, true, "spot"},
        {"30 beyond its edge", 240, 200, Nothing, true, true, "-"},
        {"20 beyond, over a silent background", 230, 200, Background, true, true, "spot"},
        {"20 beyond, over something else that answers", 170, 200, Neighbour, true, true, "neighbour"},
        {"20 beyond, on the side a cover hides", 170, 200, CoverLeft, true, true, "-"},
        {"20 beyond, on the holder that answers", 230, 200, Holder, true, true, "spot"},
        {"40 beyond, on the holder that answers", 245, 200, Holder, true, true, "holder"},
        {"20 beyond a spot already found", 230, 200, Nothing, false, true, "-"},
        {"20 beyond, forgiveness off", 230, 200, Nothing, true, false, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w(kArt);
        std::string got = "-";
        if (c.around == Background) {
            auto b = w.place("Box", "background", 250, 250);
            b->setScaleX(6), b->setScaleY(6);
        }
        std::shared_ptr<eng::DisplayObject> spot;
        if (c.around == Holder) {
            auto h = w.place("Box", "holder", 200, 200);
            h->on(eng::EventType::TouchBegin, [&](const eng::InputEvent& ev) {
                if (got == "-") got = ev.target->name();
            });
            spot = w.e.create("Dot", "spot");
            h->addChild(spot);
        } else {
            spot = w.place("Dot", "spot", 200, 200);
        }
        spot->touchReach = 24;
        if (c.listening) spot->on(eng::EventType::TouchBegin, [&](const eng::InputEvent&) { got = "spot"; });
        if (c.around == Neighbour) {
            auto n = w.place("Box", "neighbour", 130, 200);  // covers 80 to 180 across
            n->on(eng::EventType::TouchBegin, [&](const eng::InputEvent&) { got = "neighbour"; });
        }
        if (c.around == CoverLeft) w.place("Box", "cover", 150, 200);  // to 200 across: over the spot's left half
        w.e.setForgivingTouch(c.forgiving);
        w.tap(c.x, c.y);
        EXPECT_EQ(got, c.expected);
    }
}

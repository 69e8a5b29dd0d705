// The scenery world on the art the game ships, with the ways the catalogue tests touch and listen to
// it, and the tap cycle most catalogues play: one fixture so every level's kinds are judged alike.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "SceneryWorld.h"
#include "scenery/Interpreter.h"
#include "scenery/SceneryKind.h"

struct ShippedArtWorld : SceneryWorld {
    ShippedArtWorld() : SceneryWorld(R"({"symbols":{}})") {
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
    // Taps a point of an object's own drawing, wherever the object stands now.
    void tapAt(const eng::DisplayObject& o, eng::Point local) {
        const eng::Point p = o.localToGlobal(local);
        tap(p.x, p.y);
    }
    // A finger that went down elsewhere slides onto the point, then off it again and up.
    void brush(float x, float y) {
        e.input(eng::Engine::RawKind::Down, 0, 5, 5, true);
        e.tick();
        e.input(eng::Engine::RawKind::Move, 0, x, y, true);
        e.tick();
        e.input(eng::Engine::RawKind::Move, 0, 5, 5, true);
        e.input(eng::Engine::RawKind::Up, 0, 5, 5, true);
        e.tick();
    }
    // The cues played so far without their variant numbers: "Rock_Hit_3" is "Rock_Hit_".
    std::vector<std::string> stems() const {
        std::vector<std::string> out;
        for (std::string c : cues()) {
            while (!c.empty() && std::isdigit(static_cast<unsigned char>(c.back()))) c.pop_back();
            out.push_back(c);
        }
        return out;
    }
    std::size_t timesHeard(const std::string& cue) const {
        const auto all = cues();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), cue));
    }
    int countOf(const eng::DisplayObject& parent, const std::string& cls) const {
        int n = 0;
        for (std::size_t i = 0; i < parent.numChildren(); ++i)
            if (parent.childAt(i)->isA(cls)) ++n;
        return n;
    }
    eng::Clip* clipIn(eng::DisplayObject& parent, const char* name) {
        eng::DisplayObject* c = parent.childByName(name);
        return c ? c->asClip() : nullptr;
    }
};

// Every name of every row is drawn by the shipped art and makes a Scripted clip of its row's behaviour.
// `alsoCheck(kind, art, clip)` runs after each clip is made, for what one catalogue asks more.
template <class AlsoCheck>
void ExpectEveryNameScripted(ShippedArtWorld& w, const std::vector<scenery::SceneryKind>& kinds, AlsoCheck alsoCheck) {
    ASSERT_FALSE(kinds.empty());
    for (const scenery::SceneryKind& k : kinds)
        for (const std::string& name : k.names) {
            SCOPED_TRACE(name);
            const eng::Symbol* art = w.e.art().find(name);
            ASSERT_TRUE(art) << "the art draws every kind";
            auto c = w.e.create(name);
            ASSERT_TRUE(c);
            EXPECT_TRUE(dynamic_cast<scenery::Scripted*>(c.get()));
            if (k.behaviour != scenery::Behaviour::Plain) {
                EXPECT_TRUE(c->isA(scenery::BehaviourName(k.behaviour)));
            }
            alsoCheck(k, *art, *c);
        }
}
inline void ExpectEveryNameScripted(ShippedArtWorld& w, const std::vector<scenery::SceneryKind>& kinds) {
    ExpectEveryNameScripted(w, kinds, [](const scenery::SceneryKind&, const eng::Symbol&, const eng::Clip&) {});
}

// A kind that rests on frame 1 and answers each touch with its next gesture and cue.
struct TapCycle {
    const char* kind;
    std::vector<std::string> cues;  // one per touch, each after the previous gesture has ended
    std::vector<int> rests;         // where the playhead stands after each gesture
    float dy = 0;                   // for a catalogue touching the screen: how far below the origin
};
inline void PrintTo(const TapCycle& c, std::ostream* os) { *os << c.kind; }

// Places the kind at (400, 300) and plays its cycle; `touch(o)` is how the catalogue reaches it. A
// second touch during the first gesture must change nothing.
template <class Touch>
void PlayTapCycle(ShippedArtWorld& w, const TapCycle& c, Touch touch) {
    auto o = w.place(c.kind, "o", 400, 300);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->currentFrame(), 1);
    EXPECT_FALSE(o->isPlaying());
    std::vector<int> rests;
    for (std::size_t i = 0; i < c.cues.size(); ++i) {
        w.e.random().queue(0.5);  // the middle cue of a one-of list, the second of two
        touch(*o);
        if (i == 0) {
            w.ticks(2);
            touch(*o);
        }
        w.ticks(40);
        rests.push_back(o->currentFrame());
        EXPECT_FALSE(o->isPlaying());
    }
    EXPECT_EQ(w.cues(), c.cues);
    EXPECT_EQ(rests, c.rests);
}

// Scripted runs drive the engine as a touch screen would: the pointer is the earliest finger still
// down, a tap aimed at an object lands on it even while it moves, and the tree dump tells a reader
// how each object stands and what a touch does to it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "app/Script.h"
#include "mechanics/TouchBehaviours.h"
#include "shell/GameWorld.h"

namespace {
const char* kArt = R"({"symbols":{
  "Box":  {"hit": {"rect": [-50, -50, 100, 100]}},
  "Lamp": {"class": "Meca_Touch_Play", "frames": 4, "hit": {"rect": [-20, -20, 40, 40]}}
}})";

struct ScriptWorld : TestWorld {
    ScriptWorld() : TestWorld(kArt) {}
    // Runs the script's lines, one tick per tick the script asks for.
    void run(const std::string& text) {
        std::vector<ScriptCommand> cmds;
        std::string err;
        ASSERT_TRUE(parseScript(text, cmds, err)) << err;
        ScriptRunner runner(
            e,
            [this] {
                e.tick();
                return true;
            },
            [](const std::string&) { return true; });
        runner.run(cmds);
        e.tick();  // the last release
    }
};
}  // namespace

TEST(Script, ThePointerIsTheEarliestFingerStillDown) {
    struct Case {
        const char* script;
        std::vector<int> downs, ups;  // the script's fingers that drove pointer presses and releases
    };
    const Case cases[] = {
        // One finger, whatever its number, is the pointer.
        {"down 2 100 100\nwait 1\nup 2 100 100\n", {2}, {2}},
        // Finger 0 is an ordinary finger: down after another, it is not the pointer until that one lifts.
        {"down 1 100 100\ndown 0 200 200\nwait 1\nup 1 100 100\nwait 1\nup 0 200 200\n", {1}, {1, 0}},
        {"down 0 100 100\ndown 4 200 200\nwait 1\nup 0 100 100\nwait 1\nup 4 200 200\n", {0}, {0, 4}},
    };
    // The engine numbers fingers after the mouse, as the host does.
    const auto finger = [](const eng::InputEvent& ev) { return ev.touchId - eng::kFirstFingerId; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ScriptWorld w;
        std::vector<int> downs, ups;
        w.e.onStageEvent(w.root, eng::EventType::PointerDown, [&](const eng::InputEvent& ev) { downs.push_back(finger(ev)); });
        w.e.onStageEvent(w.root, eng::EventType::PointerUp, [&](const eng::InputEvent& ev) { ups.push_back(finger(ev)); });
        w.run(c.script);
        EXPECT_EQ(downs, c.downs);
        EXPECT_EQ(ups, c.ups);
    }
    // A second finger's slide leaves the pointer where the first one is.
    ScriptWorld w;
    w.run("down 3 100 100\ndown 0 200 200\nwait 1\nmove 0 300 300\nmove 3 150 150\nwait 1\n");
    EXPECT_FLOAT_EQ(w.e.pointerX(), 150);
    EXPECT_FLOAT_EQ(w.e.pointerY(), 150);
}

TEST(Script, TheMouseOfATapNeverSharesATouchWithAFinger) {
    // Finger 0 carries a box; taps of the mouse elsewhere meanwhile, plain or aimed, leave it carried.
    for (const char* tap : {"tap 400 400\n", "tap-object other\n"}) {
        SCOPED_TRACE(tap);
        ScriptWorld w;
        auto carried = w.place("Box", "carried", 100, 100);
        auto other = w.place("Box", "other", 400, 400);
        std::vector<int> carriedTouches, otherTouches;
        carried->on(eng::EventType::TouchBegin, [&](const eng::InputEvent& ev) {
            carriedTouches.push_back(ev.touchId);
            w.e.startDrag(carried, ev.touchId);
        });
        other->on(eng::EventType::TouchBegin, [&](const eng::InputEvent& ev) { otherTouches.push_back(ev.touchId); });
        w.run(std::string("down 0 100 100\nwait 1\n") + tap + "move 0 250 100\nwait 1\nup 0 250 100\n");
        EXPECT_FLOAT_EQ(carried->x(), 250) << "the box follows its finger after the tap";
        ASSERT_EQ(carriedTouches.size(), 1u);
        ASSERT_EQ(otherTouches.size(), 1u);
        EXPECT_NE(carriedTouches[0], otherTouches[0]);
        EXPECT_EQ(otherTouches[0], eng::kMouseTouchId);
    }
}

TEST(Script, ATapAimedAtAnObjectFindsItWhereTheTouchLands) {
    // The box runs 200 units a tick: a point picked before the tick that handles the touch misses it.
    for (const char* line : {"tap-object runner\n", "tap-class Box\n"}) {
        SCOPED_TRACE(line);
        ScriptWorld w;
        auto box = w.place("Box", "runner", 100, 300);
        w.e.scheduler().everyTick(box, [&] { box->setX(box->x() + 200); });
        int touched = 0;
        box->on(eng::EventType::TouchBegin, [&](const eng::InputEvent&) { ++touched; });
        w.run(line);
        EXPECT_EQ(touched, 1);
    }
    // An object hidden by the very tick the touch lands in is missed, and the run says so.
    ScriptWorld w;
    TempFolder dir;
    const std::string trace = (dir.path / "trace.jsonl").string();
    ASSERT_TRUE(w.e.trace().open(trace));
    auto box = w.place("Box", "hiding", 500, 600);
    w.e.scheduler().everyTick(box, [&] { box->setVisible(false); });
    w.run("tap-object hiding\n");
    std::ifstream in(trace);
    const std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(all.find(R"("type":"tap-missed","target":"hiding")"), std::string::npos) << all;
}

TEST(Script, TheTreeDumpGivesRotationTintAndTouchBehaviour) {
    ScriptWorld w;
    w.e.registry().addBase<Meca_Touch_Play>("Meca_Touch_Play");
    auto lamp = w.place("Lamp", "lamp", 100, 100);
    lamp->setRotation(30);
    lamp->setTint({0.5f, 0.25f, 1});
    w.place("Box", "box", 300, 300);
    const auto tree = nlohmann::json::parse(dumpTree(*w.root));
    const auto& kids = tree["children"];
    ASSERT_EQ(kids.size(), 2u);
    EXPECT_EQ(kids[0]["rotation"], 30.0);
    EXPECT_EQ(kids[0]["tint"], nlohmann::json({0.5, 0.25, 1.0}));
    EXPECT_EQ(kids[0]["behaviour"], "Meca_Touch_Play");
    EXPECT_EQ(kids[1]["rotation"], 0.0);
    EXPECT_FALSE(kids[1].contains("tint")) << "drawn in its own colours";
    EXPECT_FALSE(kids[1].contains("behaviour")) << "a plain clip answers no touch";
}

// Sound from where things are: a cue played by a thing of a level scene leans towards its side of the
// stage, whichever way its code runs (a touch, a frame's actions, a timer); music, ambiances and the
// menus stay centred, and the parents' switch centres everything.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "platform/SdlAudio.h"

namespace {

const char* kArt = R"({"symbols":{ "Thing": {"frames": 10, "hit": {"circle": [0, 0, 30]}} }})";

struct PanWorld : TestWorld {
    std::shared_ptr<eng::Clip> level = std::make_shared<eng::Clip>(e, nullptr);
    PanWorld() : TestWorld(kArt) {
        SoundControl::SetPositional(true);  // whatever a test before left, as a fresh start has it
        level->addClassName("Level");
        root->addChild(level);
    }
    ~PanWorld() { SoundControl::SetPositional(true); }
    std::shared_ptr<eng::Clip> thing(eng::DisplayObject& parent, float x) {
        auto t = e.create("Thing");
        parent.addChild(t);
        t->setPosition(x, 384);
        return t;
    }
    float lastPan() const { return audio.played.empty() ? 99.0f : audio.played.back().pan; }
};

}  // namespace

TEST(SoundPan, ALevelsThingLeansToItsSideByItsStageX) {
    struct Case {
        float x, pan;
    };
    // At most 35 % at the stage's edges, none in the middle, in proportion between.
    const std::vector<Case> cases = {{0, -0.35f}, {256, -0.175f}, {512, 0}, {768, 0.175f}, {1024, 0.35f}, {1500, 0.35f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        PanWorld w;
        // A touch: the listener runs as the thing it listens on.
        auto touched = w.thing(*w.level, c.x);
        touched->on(eng::EventType::PointerDown, [](const eng::InputEvent&) { SoundControl::PlaySound("Pok_1"); });
        if (c.x <= 1024) {  // beyond the stage there is nothing to touch
            w.tap(std::min(c.x, 1020.0f), 384);
            EXPECT_NEAR(w.lastPan(), c.pan, 1e-4) << "touch";
        }
        touched->removeFromParent();
        // A frame's actions, nested in a container of the scene that stands elsewhere.
        auto box = std::make_shared<eng::Clip>(w.e, nullptr);
        w.level->addChild(box);
        box->setPosition(-100, 0);
        auto framed = w.thing(*box, c.x + 100);
        framed->addFrameScript(3, [] { SoundControl::PlaySound("Pok_2"); });
        w.ticks(3);
        EXPECT_NEAR(w.lastPan(), c.pan, 1e-4) << "frame action";
        // A timer of the thing.
        const eng::TimerId t = w.e.scheduler().createTimer(framed, 100, [] { SoundControl::PlaySound("Pok_3"); });
        w.e.scheduler().startTimer(t, w.e.nowMs());
        w.ticks(4);
        EXPECT_EQ(w.audio.played.back().path, "Sound/Pok_3.mp3");
        EXPECT_NEAR(w.lastPan(), c.pan, 1e-4) << "timer";
    }
}

TEST(SoundPan, MusicAmbianceMenusAndTheSwitchedOffGameStayCentred) {
    PanWorld w;
    auto menuButton = w.thing(*w.root, 300);  // not in a level: a menu's button
    menuButton->on(eng::EventType::PointerDown, [](const eng::InputEvent&) { SoundControl::PlaySound("Menu_Button_Click"); });
    auto left = w.thing(*w.level, 40);
    left->on(eng::EventType::PointerDown, [](const eng::InputEvent&) {
        SoundControl::PlayMusic("Jingle_Bonus_Found");
        SoundControl::PlayAmbiance(3);
    });
    w.tap(300, 384);
    ASSERT_EQ(w.audio.played.size(), 1u);
    EXPECT_EQ(w.lastPan(), 0) << "a menu cue";
    // Started from a thing's own touch, music and ambiance are still the whole scene's.
    w.tap(40, 384);
    ASSERT_EQ(w.audio.played.size(), 3u);
    EXPECT_EQ(w.audio.played[1].pan, 0);
    EXPECT_EQ(w.audio.played[2].pan, 0);
    // Code that runs as no object at all (start-up, a test) is centred too.
    SoundControl::PlaySound("Pok_1");
    EXPECT_EQ(w.lastPan(), 0);

    left->on(eng::EventType::PointerDown, [](const eng::InputEvent&) { SoundControl::PlaySound("Pok_1"); });
    w.tap(40, 384);
    EXPECT_LT(w.lastPan(), -0.3f);
    SoundControl::SetPositional(false);
    w.tap(40, 384);
    EXPECT_EQ(w.lastPan(), 0) << "the parents' switch off";
}

TEST(SoundPan, TheTraceGivesEachCueItsPanBesideTheFieldsItHadBefore) {
    PanWorld w;
    const std::string path = ::testing::TempDir() + "/pan-trace.jsonl";
    ASSERT_TRUE(w.e.trace().open(path));
    auto right = w.thing(*w.level, 1000);
    right->on(eng::EventType::PointerDown, [](const eng::InputEvent&) { SoundControl::PlaySound("Pok_1"); });
    w.tap(1000, 384);
    SoundControl::PlayMusic("Logo");
    w.e.trace().open(path + ".done");  // closes the first file
    std::ifstream in(path);
    std::vector<nlohmann::json> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["type"], "sound");
    EXPECT_EQ(lines[0]["file"], "Sound/Pok_1.mp3");
    EXPECT_NEAR(lines[0]["pan"].get<double>(), 0.35 * (1000 - 512) / 512.0, 1e-3);
    EXPECT_EQ(lines[1]["type"], "music");
    EXPECT_EQ(lines[1]["pan"].get<double>(), 0);
}

TEST(SoundPan, TheMixerLevelsKeepTheNearSideFullAndFadeTheOther) {
    struct Case {
        float pan;
        int left, right;
    };
    const std::vector<Case> cases = {{0, 255, 255},      {-0.35f, 255, 166}, {0.35f, 166, 255},
                                     {-1, 255, 0},       {1, 0, 255},        {2, 255, 255},
                                     {std::nanf(""), 255, 255}};
    for (const Case& c : cases) {
        const eng::PanLevels lv = eng::panLevels(c.pan);
        EXPECT_EQ(lv.left, c.left) << c.pan;
        EXPECT_EQ(lv.right, c.right) << c.pan;
    }
}

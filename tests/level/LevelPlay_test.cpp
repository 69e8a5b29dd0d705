// The hiding-spot draw, Zibou's touch and the bonus items' touch, on a small zoo scene.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

#include "platform/Store.h"
#include "level/Level.h"
#include "shell/GameWorld.h"

namespace {

// A small zoo with three hearts, three clovers, three keys and four Zibous. Two of the hearts hang
// inside a tree's animation and the third lies directly in the level, so the draw has to reach
// candidates at different depths. Frame numbers and labels here are the ones the touch tests count
// with.
const char* kZooArt = R"({"symbols":{
  "Cadre_Mask": {}, "FX_Zibou_Complete": {"frames": 20}, "FX_Bonus_Complete": {"frames": 10},
  "Level_Completed": {},
  "Bonus_Complete_Loader": {"frames": 40, "layers": [{"symbol": "LoaderIcon", "name": "Bonus"}]},
  "LoaderIcon": {"frames": 3, "stops": [1, 2, 3]},
  "Icon": {"frames": 2, "stops": [1, 2]},
  "GUI_Level": {"layers": [{"symbol": "Icon", "name": "BonusCoeur"}, {"symbol": "Icon", "name": "BonusTrefle"},
                           {"symbol": "Icon", "name": "BonusClef"}]},
  "Zibou_Zoo_A": {"frames": 177, "labels": {"Loop": 2, "Found": 150, "Found_Loop": 160}, "hit": {"rect": [-20, -20, 40, 40]}},
  "Bonus_Coeur_Anim": {"frames": 20, "labels": {"Found": 5}, "hit": {"rect": [-15, -15, 30, 30]}},
  "Bonus_Trefle_Anim": {"frames": 20, "labels": {"Found": 5}, "hit": {"rect": [-15, -15, 30, 30]}},
  "Bonus_Clef_Anim": {"frames": 19, "labels": {"Found": 5}, "hit": {"rect": [-15, -15, 30, 30]}},
  "Zoo_Arbre": {"hit": {"rect": [-60, -60, 120, 120]},
                "layers": [{"symbol": "Zoo_Arbre_Anim", "name": "anim"}]},
  "Zoo_Arbre_Anim": {"frames": 30, "layers": [{"symbol": "Bonus_Coeur_Anim", "name": "Coeur1", "keys": [{"f": 1, "y": -30}]}]},
  "Level1": {"layers": [
    {"symbol": "Zoo_Arbre", "name": "baobab_1", "keys": [{"f": 1, "x": 100, "y": 100}]},
    {"symbol": "Zoo_Arbre", "name": "baobab_2", "keys": [{"f": 1, "x": 300, "y": 100}]},
    {"symbol": "Bonus_Coeur_Anim", "name": "Coeur2", "keys": [{"f": 1, "x": 500, "y": 100}]},
    {"symbol": "Bonus_Trefle_Anim", "name": "Trefle1", "keys": [{"f": 1, "x": 100, "y": 300}]},
    {"symbol": "Bonus_Trefle_Anim", "name": "Trefle2", "keys": [{"f": 1, "x": 200, "y": 300}]},
    {"symbol": "Bonus_Trefle_Anim", "name": "Trefle3", "keys": [{"f": 1, "x": 300, "y": 300}]},
    {"symbol": "Bonus_Clef_Anim", "name": "Clef1", "keys": [{"f": 1, "x": 100, "y": 400}]},
    {"symbol": "Bonus_Clef_Anim", "name": "Clef2", "keys": [{"f": 1, "x": 200, "y": 400}]},
    {"symbol": "Bonus_Clef_Anim", "name": "Clef3", "keys": [{"f": 1, "x": 300, "y": 400}]},
    {"symbol": "Zibou_Zoo_A", "name": "Zoo_Zibou_1", "keys": [{"f": 1, "x": 100, "y": 600}]},
    {"symbol": "Zibou_Zoo_A", "name": "Zoo_Zibou_2", "keys": [{"f": 1, "x": 200, "y": 600}]},
    {"symbol": "Zibou_Zoo_A", "name": "Zoo_Zibou_3", "keys": [{"f": 1, "x": 300, "y": 600}]},
    {"symbol": "Zibou_Zoo_A", "name": "Zoo_Zibou_4", "keys": [{"f": 1, "x": 400, "y": 600}]}
  ]}
}})";

// A game on the small zoo, with its saved record and its trace in a temporary folder, so that
// tests can read back what was written and in which order.
struct ZooWorld : GameWorld {
    TempFolder dir;
    // Built from dir, so it has to stay declared after it: members are initialised in the order of
    // declaration.
    std::string tracePath = (dir.path / "trace.jsonl").string();

    ZooWorld() : GameWorld(kZooArt) {
        // Opened before the game starts, so the trace also holds what start-up writes. A test that
        // wants only its own events has to skip those lines.
        w.e.trace().open(tracePath);
        start(dir.path.string());
    }
    ~ZooWorld() {
        // The game goes before its folder does, so its last write lands in the folder.
        w.e.setRoot(nullptr);
        // The game belongs to the base class, whose members outlive those of this struct; left
        // alone, it would be destroyed after dir.
        game.reset();
    }
    eng::DisplayObject* at(const std::string& path) { return game->findPath("ContainerMain/Level1/" + path); }
    // Opens the store afresh from the folder instead of asking the game, so a test sees what was
    // really saved. Gives an empty list when nothing has been saved yet.
    eng::Value::List record() {
        eng::LocalStore s(dir.path.string(), "PeekwoodMemory");
        return s.get("SavedData") ? s.get("SavedData")->asList() : eng::Value::List{};
    }
    // Returns the whole lines of the trace, one per event in the order written; the tests search
    // them for a piece of text.
    std::vector<std::string> traceTypes() {
        std::ifstream in(tracePath);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    // Presses and releases at the object's origin, with one tick between. No tick follows the
    // release, so the caller sees what the touch itself did, before the next frame. A test that
    // needs the aftermath ticks on by itself.
    void tapAt(eng::DisplayObject* o) {
        const eng::Point p = o->localToGlobal({0, 0});
        w.e.input(eng::Engine::RawKind::Down, 0, p.x, p.y, true);
        w.e.tick();
        w.e.input(eng::Engine::RawKind::Up, 0, p.x, p.y, true);
    }
};

std::vector<std::string> visibleAmong(ZooWorld& z, const std::vector<std::string>& paths) {
    std::vector<std::string> out;
    for (auto& p : paths)
        if (z.at(p)->visible()) out.push_back(p);
    return out;
}

// The order within each list matters, because the draw test reads a random number as a position in
// it.
const std::vector<std::string> kHearts = {"baobab_1/anim/Coeur1", "baobab_2/anim/Coeur1", "Coeur2"};
const std::vector<std::string> kClovers = {"Trefle1", "Trefle2", "Trefle3"};
const std::vector<std::string> kKeys = {"Clef1", "Clef2", "Clef3"};
const std::vector<std::string> kZibous = {"Zoo_Zibou_1", "Zoo_Zibou_2", "Zoo_Zibou_3", "Zoo_Zibou_4"};

}  // namespace

TEST(LevelDraw, OneRandomNumberPerListInTheLevelsOrder) {
    ZooWorld z;
    // Level 1 draws key, heart, clover, Zibou.
    for (double r : {0.0, 0.9999999, 0.5, 0.3}) z.w.e.random().queue(r);
    // The numbers must be queued before this call, since the draw happens while the level loads.
    // Each number times the length of its list, rounded down, is the position chosen: for the keys
    // 0.0 gives 0, for the hearts 0.9999999 * 3 gives 2, the last one and not one past the end.
    z.game->LoadLevel(1);
    EXPECT_EQ(visibleAmong(z, kKeys), (std::vector<std::string>{"Clef1"}));
    EXPECT_EQ(visibleAmong(z, kHearts), (std::vector<std::string>{"Coeur2"}));
    // 0.5 * 3 = 1.5, so position 1.
    EXPECT_EQ(visibleAmong(z, kClovers), (std::vector<std::string>{"Trefle2"}));
    // 0.3 * 4 = 1.2, so position 1 again, this time out of four.
    EXPECT_EQ(visibleAmong(z, kZibous), (std::vector<std::string>{"Zoo_Zibou_2"}));
    // A hidden candidate's holder stays visible.
    EXPECT_TRUE(z.at("baobab_1")->visible());
    EXPECT_TRUE(z.at("baobab_1/anim")->visible());
}

TEST(LevelDraw, EveryCandidateIsChosenAboutEquallyOften) {
    ZooWorld z;
    // A fixed seed makes the counts the same on every run, so the test cannot fail now and then by
    // chance.
    z.w.e.random().seed(2024);
    const int runs = 2000;
    std::map<std::string, int> seen;
    for (int i = 0; i < runs; ++i) {
        z.game->LoadLevel(1);
        for (const auto* list : {&kHearts, &kClovers, &kKeys, &kZibous}) {
            auto v = visibleAmong(z, *list);
            // Has to be an ASSERT: the next line reads v[0], which does not exist when no
            // candidate is visible.
            ASSERT_EQ(v.size(), 1u) << "exactly one candidate of each list is visible";
            ++seen[v[0]];
        }
    }
    for (const auto* list : {&kHearts, &kClovers, &kKeys, &kZibous}) {
        const double n = static_cast<double>(list->size()), p = 1.0 / n;
        // The spread of a binomial count. With three candidates 667 hits are expected and sd is
        // about 21, so roughly 604 to 729 pass; with four, 500 are expected and sd is about 19, so
        // roughly 442 to 558 pass.
        const double sd = std::sqrt(runs * p * (1 - p));
        // A candidate that was never chosen is missing from the map and counts as 0 here, far
        // outside the range.
        for (auto& c : *list) EXPECT_NEAR(seen[c], runs * p, 3 * sd) << c;
    }
}

TEST(ZibouTouch, CompletesThenWritesTheRecordBeforeTheNextFrame) {
    ZooWorld z;
    // Four zeros pick the first candidate of every list, so the test knows that Zoo_Zibou_1 is the
    // visible one.
    for (double r : {0.0, 0.0, 0.0, 0.0}) z.w.e.random().queue(r);
    z.game->LoadLevel(1);
    z.w.ticks(3);
    auto* zibou = z.at("Zoo_Zibou_1")->asClip();
    const std::size_t before = z.traceTypes().size();  // the first run's record was flushed at start-up
    z.tapAt(zibou);
    // Within the touch: completion screen first, then the flushes.
    EXPECT_NE(z.game->findPath("ContainerMain/Level_Completed"), nullptr);
    // The level's interface is already cleared when the touch returns.
    EXPECT_EQ(z.game->ContainerInterface->numChildren(), 0u);
    EXPECT_EQ(zibou->currentLabel(), "Found");
    auto rec = z.record();
    // Guards the indexing below. Entry 1 belongs to level 1, with Zibou's flag first; entry 0 is a
    // list indexed by level, whose value for level 1 becomes 1 with this find.
    ASSERT_EQ(rec.size(), 17u);
    EXPECT_TRUE(rec[1].asList()[0].asBool());
    EXPECT_EQ(rec[0].asList()[1].asNumber(), 1);
    auto lines = z.traceTypes();
    // 0 stands for not seen. That works because the search starts at before, behind the lines from
    // start-up, so no real match has index 0.
    std::size_t screen = 0, flush = 0, jingle = 0;
    for (std::size_t i = before; i < lines.size(); ++i) {
        // Keeps the first match, as does the flush below, so the order is judged by the earliest
        // screen and the earliest write.
        if (lines[i].find("Level_Completed") != std::string::npos && !screen) screen = i;
        if (lines[i].find("Jingle_Zibou_Found") != std::string::npos) jingle = i;
        if (lines[i].find("\"flush\"") != std::string::npos && !flush) flush = i;
    }
    EXPECT_TRUE(jingle && screen && flush);
    EXPECT_LT(jingle, screen);
    EXPECT_LT(screen, flush);
    // A second touch does nothing more.
    z.w.ticks(2);
    // The completion screen is a child of this container, so a second completion would show as a
    // higher count.
    const auto completions = z.game->ContainerMain->numChildren();
    z.tapAt(zibou);
    z.w.ticks(2);
    EXPECT_EQ(z.game->ContainerMain->numChildren(), completions);
    EXPECT_EQ(z.record()[0].asList()[1].asNumber(), 1);
}

TEST(ZibouTouch, VoiceAndFoundLoopFollowTheVariantsFrames) {
    ZooWorld z;
    for (double r : {0.0, 0.0, 0.0, 0.0}) z.w.e.random().queue(r);
    z.game->LoadLevel(1);
    auto* zibou = z.at("Zoo_Zibou_1")->asClip();
    z.w.ticks(150);
    // The clip starts at frame 1. Tick 148 would bring frame 149 but lands on 2 instead, and two
    // more ticks make 4.
    EXPECT_EQ(zibou->currentFrame(), 4) << "the idle stretch loops from \"Loop\" at frame 149";
    z.tapAt(zibou);
    // The jump happens in the release itself, since tapAt does not tick after it. The voice
    // checked next has to start just as early.
    EXPECT_EQ(zibou->currentFrame(), 150);
    const auto played = z.w.played();
    EXPECT_NE(std::find(played.begin(), played.end(), "Sound/Voix/Zibou/Cri_reussite.mp3"), played.end())
        << "the voice frame is the found stretch's first";
    // 150 + 26 = 176, the last frame before the jump back.
    z.w.ticks(26);
    EXPECT_EQ(zibou->currentFrame(), 176);
    z.w.ticks(1);
    EXPECT_EQ(zibou->currentFrame(), 160) << "frame 177 jumps to Found_Loop";
}

TEST(BonusTouch, CollectsOnceMarksTheIconAndLandsInTheRecordEvenAfterZibou) {
    ZooWorld z;
    for (double r : {0.0, 0.0, 0.0, 0.0}) z.w.e.random().queue(r);
    z.game->LoadLevel(1);
    z.w.ticks(5);
    auto* clover = z.at("Trefle1")->asClip();
    z.tapAt(clover);
    EXPECT_EQ(clover->currentLabel(), "Found");
    EXPECT_NE(z.game->findPath("ContainerMain/Bonus_Complete_Loader"), nullptr);
    // The icon in the interface has two frames, and the second marks the bonus as collected.
    EXPECT_EQ(z.game->findPath("ContainerInterface/GUI_Level/BonusTrefle")->asClip()->currentFrame(), 2);
    // In level 1's entry, index 2 is the clover's flag and index 3, checked at the end, is the
    // key's.
    EXPECT_TRUE(z.record()[1].asList()[2].asBool());
    const auto sounds = z.w.audio.played.size();
    z.w.ticks(3);
    z.tapAt(clover);
    z.w.ticks(2);
    // Only the scene's soft answer to a tap on nothing may follow.
    for (std::size_t k = sounds; k < z.w.audio.played.size(); ++k)
        EXPECT_EQ(z.w.audio.played[k].path.rfind("Sound/Answer_", 0), 0u) << "a collected item answers no more";
    // Zibou first, then the key: no display any more, but the key is kept.
    z.tapAt(z.at("Zoo_Zibou_1"));
    z.tapAt(z.at("Clef1"));
    EXPECT_TRUE(z.record()[1].asList()[3].asBool());
}

// The levels' own set-ups on the shipped art: what starts at random differs from visit to visit, the
// beach and what a set-up leaves still are quiet until touched, the wood shows one rabbit, Zibou's
// carnival balloons hold out, and the sky's night falls on the whole scene under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/Classes.h"
#include "level/Level.h"
#include "mechanics/TouchBehaviours.h"
#include "scenery/ShippedArtWorld.h"

namespace {

struct LevelWorld : ShippedArtWorld {
    LevelWorld() { RegisterLevelClasses(e.registry()); }
    // A touch begin on the object itself, wherever the scene's covers stand.
    void touch(eng::DisplayObject& o) {
        eng::InputEvent ev{eng::EventType::TouchBegin, 0, 0, 0, &o, &o};
        o.dispatchHere(ev);
        e.settle();
    }
};

// What the draws showed: for every candidate list, the index of its visible candidate.
std::vector<int> drawn(eng::DisplayObject& scene, int level) {
    std::vector<int> out;
    for (const CandidateList& list : LevelTableOf(level).draws)
        for (std::size_t i = 0; i < list.paths.size(); ++i)
            if (eng::DisplayObject* o = scene.findPath(list.paths[i]); o && o->visible()) out.push_back(static_cast<int>(i));
    return out;
}

struct RandomStarts {
    int level;
    std::vector<std::string> objects;  // started at random by the set-up; none: only the draws differ
    bool still = false;                // a random still rather than a random start
};

const RandomStarts kRandomStarts[] = {
    {1, {}},
    {2, {}},
    {3, {"Crab_1", "Crab_2"}},
    {4, {"Clock"}, true},
    {5, {"Feuille_Vent_1", "Feuille_Vent_2", "Feuille_Vent_3", "Feuille_Vent_4", "Feuille_Vent_5", "Feuille_Vent_6",
         "Herisson_1", "Herisson_2"}},
    {6, {}},
    {7, {"Luge_1", "Luge_2"}},
    {8, {"Path_1", "Path_2", "Path_3", "Path_4"}},
    {9, {"Balloon_1", "Balloon_2", "Balloon_3", "Balloon_4", "Montgolfiere_1", "Montgolfiere_2"}},
    {10, {}},
    {11, {"Moon", "Souris_1", "Souris_2", "Citrouille_1", "Citrouille_2", "Citrouille_3", "Citrouille_4"}},
    {12, {}},
    {13, {}},
    {14, {"Paillasson_1", "Paillasson_2", "Paillasson_3", "Paillasson_4", "Paillasson_5"}, true},
    {15, {"Robots.Panneau_1", "Robots.Panneau_2", "Robots.Panneau_3"}},
};

}  // namespace

TEST(LevelSetUps, DifferentSeedsStartEveryLevelDifferently) {
    for (const RandomStarts& row : kRandomStarts) {
        SCOPED_TRACE("Level" + std::to_string(row.level));
        std::map<std::string, std::set<int>> frames;
        std::set<std::vector<int>> visits;
        for (int seed = 1; seed <= 6; ++seed) {
            LevelWorld w;
            w.e.random().seed(static_cast<std::uint64_t>(seed));
            auto scene = w.place("Level" + std::to_string(row.level));
            ASSERT_TRUE(scene);
            std::vector<int> visit = drawn(*scene, row.level);
            for (const std::string& path : row.objects) {
                eng::DisplayObject* o = scene->findPath(path);
                eng::Clip* c = o ? o->asClip() : nullptr;
                ASSERT_TRUE(c) << path;
                EXPECT_EQ(c->isPlaying(), !row.still) << path;
                frames[path].insert(c->currentFrame());
                visit.push_back(c->currentFrame());
            }
            visits.insert(visit);
        }
        for (const auto& [path, seen] : frames) EXPECT_GE(seen.size(), 3u) << path << " starts on the same frame too often";
        EXPECT_GE(visits.size(), 3u) << "visits look alike";
    }
}

TEST(LevelSetUps, TheBeachIsSilentUntilTouchedWhereverItIsLoaded) {
    for (bool duringATick : {false, true}) {
        SCOPED_TRACE(duringATick ? "loaded during a tick" : "loaded at start-up");
        LevelWorld w;
        std::shared_ptr<eng::Clip> beach;
        if (duringATick) {
            // The way the level transition loads it: from inside a tick, drained at its points.
            w.e.scheduler().everyTick(w.root, [&] {
                if (!beach) beach = w.place("Level3");
            });
            w.ticks(1);
        } else {
            beach = w.place("Level3");
        }
        ASSERT_TRUE(beach);
        w.ticks(600);
        EXPECT_EQ(w.cues(), std::vector<std::string>{});
        eng::Clip* coco = w.clipIn(*beach, "Coco_Test");
        ASSERT_TRUE(coco);
        EXPECT_EQ(coco->currentFrame(), 100);
        EXPECT_FALSE(coco->isPlaying());
        eng::Clip* coconut = w.clipIn(*beach, "Coco");
        ASSERT_TRUE(coconut);
        w.touch(*coconut);
        w.ticks(5);
        EXPECT_EQ(w.cues(), std::vector<std::string>{"Wood_Hit_4"});
    }
}

TEST(LevelSetUps, AnObjectLeftStillByTheSetUpMakesNoSound) {
    // The doormats rest on one of six patterns and the clock at one of its hours; the frames they rest
    // on are those a touch plays through, with their knocks.
    for (int level : {4, 14}) {
        for (int seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE("Level" + std::to_string(level) + ", seed " + std::to_string(seed));
            LevelWorld w;
            w.e.random().seed(static_cast<std::uint64_t>(seed));
            auto scene = w.place("Level" + std::to_string(level));
            ASSERT_TRUE(scene);
            w.ticks(30);
            EXPECT_EQ(w.cues(), std::vector<std::string>{});
            if (level != 14) continue;
            eng::Clip* mat = w.clipIn(*scene, "Paillasson_1");
            ASSERT_TRUE(mat);
            w.touch(*mat);
            w.ticks(2);
            EXPECT_EQ(w.stems(), std::vector<std::string>{"Pok_"}) << "a touch still knocks";
        }
    }
}

TEST(LevelSetUps, TheWoodShowsOneRabbitInATreeDrawnFairly) {
    std::map<int, int> trees;
    for (int seed = 1; seed <= 90; ++seed) {
        LevelWorld w;
        w.e.random().seed(static_cast<std::uint64_t>(seed));
        auto wood = w.place("Level5");
        std::vector<int> shown;
        for (int t = 1; t <= 3; ++t) {
            eng::DisplayObject* rabbit = wood->findPath("Arbre_B" + std::to_string(t) + ".Anim.Lapin");
            ASSERT_TRUE(rabbit);
            if (rabbit->visible()) shown.push_back(t);
        }
        ASSERT_EQ(shown.size(), 1u) << "seed " << seed;
        ++trees[shown[0]];
    }
    for (int t = 1; t <= 3; ++t) EXPECT_GT(trees[t], 15) << "tree " << t;

    // The rounded draw: 1 and 4 both give the first tree, the halves go up.
    const std::pair<double, int> rounding[] = {{0.0, 1}, {1.0 / 6, 2}, {0.49, 2}, {0.5, 3}, {0.83, 3}, {0.84, 1}};
    for (const auto& [r, tree] : rounding) {
        LevelWorld w;
        for (int i = 0; i < 13; ++i) w.e.random().queue(0.5);  // four draws, six leaves, two hedgehogs, the fox
        w.e.random().queue(r);
        auto wood = w.place("Level5");
        EXPECT_TRUE(wood->findPath("Arbre_B" + std::to_string(tree) + ".Anim.Lapin")->visible()) << r;
    }
}

TEST(LevelSetUps, ZibousCarnivalBalloonsBurstOnTheFifthTouch) {
    for (const char* name : {"Zibou_Balloon_1", "Zibou_Balloon_2"}) {
        SCOPED_TRACE(name);
        LevelWorld w;
        auto carnival = w.place("Level13");
        auto* balloon = dynamic_cast<Meca_Touch_Count*>(carnival->childByName(name));
        ASSERT_TRUE(balloon);
        for (int t = 1; t <= 5; ++t) {
            w.audio.played.clear();
            w.touch(*balloon);
            w.ticks(2);
            EXPECT_EQ(balloon->onLabel("Destroy"), t == 5) << "touch " << t;
            EXPECT_EQ(w.stems(), std::vector<std::string>{t == 5 ? "Balloon_Pop_" : "Ball_Catch_"}) << "touch " << t;
            w.ticks(40);
        }
    }
}

namespace {
// The colour an object is drawn in: its tint times every ancestor's.
eng::Tint drawnTint(const eng::DisplayObject& o) {
    eng::Tint t = o.tint();
    for (const eng::DisplayObject* p = o.parent(); p; p = p->parent()) t = t * p->tint();
    return t;
}
bool dimmedAndCooled(const eng::Tint& t) { return t.r < 0.6f && t.g < 0.6f && t.b < 0.9f && t.b > t.r + 0.2f; }
}  // namespace

TEST(LevelSetUps, TheSkysNightDimsTheSceneUnderItAndTheDayBringsItBack) {
    LevelWorld w;
    auto sky = w.place("Level9");
    ASSERT_TRUE(sky);
    w.ticks(2);
    eng::DisplayObject* parachute = sky->findPath("Parachute_Zibou.Anim");
    ASSERT_TRUE(parachute);
    // What stands in the scene, by the way it is found, and whether the night tints it.
    struct Thing {
        const char* what;
        eng::DisplayObject* o;
        bool night;
    };
    auto firstOf = [](eng::DisplayObject& parent, auto pick) -> eng::DisplayObject* {
        for (const auto& c : parent.children())
            if (pick(*c)) return c.get();
        return nullptr;
    };
    std::vector<Thing> things = {
        {"a friend on the hill", sky->childByName("Cochon_Sky_A"), true},
        {"a cloud", firstOf(*sky, [](auto& c) { return c.isA("Sky_Cloud_A"); }), true},
        {"an aeroplane", sky->childByName("Plane_2"), true},
        {"a balloon carrying a heart", sky->findPath("Balloon_1.Move"), false},
        {"the parachute's drawing", firstOf(*parachute, [](auto& c) { return c.kind() == eng::NodeKind::Shape; }), true},
        {"the helicopter's drawing", firstOf(*sky->childByName("Helico_1"), [](auto& c) { return c.kind() == eng::NodeKind::Shape; }), true},
        {"Zibou under his parachute", parachute->childByName("Zibou"), false},
        {"the clover in the helicopter", sky->findPath("Helico_1.Trefle1"), false},
        {"the heart in a balloon", sky->findPath("Balloon_1.Move.Coeur"), false},
        {"a key on the ground", sky->childByName("Clef2"), false},
        {"the background, which draws its own night", sky->childByName("fond"), false},
        {"the moon", sky->childByName("Lune"), false},
        {"a star", sky->childByName("Star_1"), false},
    };
    // The house, the apple tree, the bushes and the still cloud are the scene's own drawings.
    for (const auto& c : sky->children())
        if (c->kind() == eng::NodeKind::Shape) things.push_back({"a drawing of the scene", c.get(), true});
    for (const Thing& t : things) ASSERT_TRUE(t.o) << t.what;
    for (const Thing& t : things) EXPECT_EQ(drawnTint(*t.o), eng::Tint{}) << "by day: " << t.what;

    auto* moon = sky->childByName("Lune");
    w.tapOn(*moon);
    w.ticks(7);
    const eng::Tint dusk = drawnTint(*sky->childByName("Cochon_Sky_A"));
    EXPECT_TRUE(dusk.r < 0.95f && dusk.r > 0.6f) << "the night comes on as the sky darkens: " << dusk.r;
    w.ticks(20);
    for (const Thing& t : things) {
        const eng::Tint d = drawnTint(*t.o);
        if (t.night) EXPECT_TRUE(dimmedAndCooled(d)) << "at night: " << t.what << " " << d.r << " " << d.g << " " << d.b;
        else EXPECT_EQ(d.r + d.g + d.b, 3.0f) << "at night: " << t.what;
    }
    // The tint changes nothing of what a touch finds: a dimmed friend still answers.
    w.audio.played.clear();
    w.tapOn(*sky->childByName("Cochon_Sky_A"));
    EXPECT_FALSE(w.cues().empty()) << "a friend tapped at night";

    w.tapOn(*moon);
    w.ticks(30);
    for (const Thing& t : things) EXPECT_EQ(drawnTint(*t.o), eng::Tint{}) << "the day back: " << t.what;
}

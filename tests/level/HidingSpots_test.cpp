// Every hiding spot of every level can be seen and tapped: each candidate of each list is shown alone
// in the running game, over the shipped art with the painted-pixel hit test of play, and touched all
// over its drawing while the scene moves on. A spot whose drawing is mostly under other scenery, off
// the stage, or never reached by a touch is a miss. And every touchable kind that a level draws is
// reached by a touch at one of its instances at least.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "level/Level.h"
#include "level/ShippedGame.h"
#include "scenery/SceneryKind.h"
#include "scenery/SceneryTables.h"

namespace {

// How much of a spot's drawing a touch must reach, and in how many of the looks at it while it is on
// the stage: a mover may pass in front of it now and then, a holder may pass behind the machines at
// the ends of its run, and Zibou may duck for a moment, but most of the time it must show.
constexpr int kShownPercent = 20;
constexpr int kGoodLooksPercent = 50;
constexpr int kGrid = 16;

// Whether the drawing of `o` or of one of its visible children covers the stage point p.
bool paintedAt(const eng::DisplayObject& o, eng::Point p) {
    if (!o.visible()) return false;
    const eng::Matrix m = o.worldMatrix();
    if (!m.invertible()) return false;
    const eng::Point l = m.inverted().apply(p);
    if (o.hitSelf(l.x, l.y)) return true;
    for (const auto& c : o.children())
        if (paintedAt(*c, p)) return true;
    return false;
}

bool within(const eng::DisplayObject* hit, const eng::DisplayObject& o) {
    for (; hit; hit = hit->parent())
        if (hit == &o) return true;
    return false;
}

struct Reach {
    int painted = 0;  // grid points of its bounds on the stage where the spot is drawn
    int reached = 0;  // of those, the points where a touch lands on the spot
    std::map<std::string, int> coveredBy;  // what a touch reaches instead, by name and class
};

std::string mostCovering(const Reach& r) {
    auto it = std::max_element(r.coveredBy.begin(), r.coveredBy.end(),
                               [](const auto& a, const auto& b) { return a.second < b.second; });
    return it == r.coveredBy.end() ? "" : it->first;
}

Reach measure(const eng::Engine& e, const eng::DisplayObject& spot) {
    Reach r;
    if (!spot.visibleOnStage()) return r;
    const eng::Rect b = spot.stageBounds();
    for (int j = 0; j < kGrid; ++j)
        for (int i = 0; i < kGrid; ++i) {
            const eng::Point p{b.x + b.w * (i + 0.5f) / kGrid, b.y + b.h * (j + 0.5f) / kGrid};
            if (p.x < 0 || p.y < 0 || p.x >= e.stageWidth() || p.y >= e.stageHeight()) continue;
            if (!paintedAt(spot, p)) continue;
            ++r.painted;
            const eng::DisplayObject* h = e.hitTest(p.x, p.y);
            if (within(h, spot)) ++r.reached;
            else ++r.coveredBy[h ? h->name() + " (" + h->className() + ")" : "nothing"];
        }
    return r;
}

struct Spot {
    std::string path;
    eng::DisplayObject* object = nullptr;
    int onStage = 0;     // samples at which it was drawn on the stage
    int good = 0;        // of those, the samples at which enough of it was reached
    int worstShown = 0;  // the smallest share reached, in percent, over those samples
    int worstTick = -1;
    std::string coveredBy;
};

// Shows each candidate of `table` alone under `scene` every `step` ticks for `samples` samples, and
// returns a line per spot that cannot be seen and tapped most of the time it is on the stage (or that
// is never on it).
std::vector<std::string> Misses(eng::Engine& e, eng::DisplayObject& scene, const LevelTable& table, int samples,
                                int step, const std::function<void()>& beforeLook = {}) {
    std::vector<Spot> spots;
    std::vector<std::string> out;
    for (const CandidateList& list : table.draws)
        for (const std::string& path : list.paths) {
            eng::DisplayObject* o = scene.findPath(path);
            if (!o) out.push_back(path + ": not in the scene");
            else spots.push_back({path, o, 0, 0, 100, -1, {}});
        }
    for (int s = 0; s < samples; ++s) {
        if (s > 0) {
            if (beforeLook) beforeLook();
            for (int t = 0; t < step; ++t) e.tick();
        }
        std::vector<bool> drawn;
        for (Spot& sp : spots) drawn.push_back(sp.object->visible());
        for (Spot& sp : spots) sp.object->setVisible(false);
        for (Spot& sp : spots) {
            sp.object->setVisible(true);
            const Reach r = measure(e, *sp.object);
            sp.object->setVisible(false);
            if (r.painted == 0) continue;
            ++sp.onStage;
            const int shown = 100 * r.reached / r.painted;
            if (shown >= kShownPercent) ++sp.good;
            if (shown < sp.worstShown) sp.worstShown = shown, sp.worstTick = s * step, sp.coveredBy = mostCovering(r);
        }
        for (std::size_t i = 0; i < spots.size(); ++i) spots[i].object->setVisible(drawn[i]);
    }
    for (const Spot& sp : spots) {
        std::ostringstream line;
        if (sp.onStage == 0) line << sp.path << ": never drawn on the stage";
        else if (100 * sp.good < kGoodLooksPercent * sp.onStage)
            line << sp.path << ": enough of it reached at " << sp.good << " of " << sp.onStage << " looks; "
                 << sp.worstShown << "% at tick " << sp.worstTick << ", under " << sp.coveredBy;
        else continue;
        out.push_back(line.str());
    }
    return out;
}

class EveryLevel : public testing::TestWithParam<int> {};
class EveryStart : public testing::TestWithParam<int> {};
// The movers start where each seed puts them, so a spot is looked at with several starts.
class EveryLevelAndStart : public testing::TestWithParam<std::tuple<int, int>> {};

}  // namespace

TEST_P(EveryLevelAndStart, EveryCandidateOfEveryListCanBeSeenAndTappedWhileTheSceneMoves) {
    const auto [level, seed] = GetParam();
    ShippedGame g(level, static_cast<std::uint64_t>(seed));
    eng::DisplayObject* scene = g.scene(level);
    ASSERT_TRUE(scene);
    // Ten seconds of play, a look every half second: long enough for every mover to come round.
    const std::vector<std::string> misses = Misses(g.w.e, *scene, LevelTableOf(level), 21, 15);
    std::string all;
    for (const std::string& m : misses) all += "\n  " + m;
    EXPECT_TRUE(misses.empty()) << "level " << level << ", seed " << seed << ":" << all;
}

INSTANTIATE_TEST_SUITE_P(HidingSpots, EveryLevelAndStart, testing::Combine(testing::Range(1, 16), testing::Values(1, 2, 3, 4)));

// The bonus level's spots lie along a tall sea: a child reaches them by tapping the open water, which
// glides the view a step down each time (then, at the sea floor, back up).
TEST_P(EveryStart, EveryBonusLevelSpotCanBeReachedByTapsOnTheWater) {
    ShippedGame g(16, static_cast<std::uint64_t>(GetParam()));
    eng::DisplayObject* scene = g.scene(16);
    ASSERT_TRUE(scene);
    eng::Engine& e = g.w.e;
    float towards = 700;  // below the middle: down
    auto tapWater = [&] {
        // The first point of a row across that lands on nothing that answers.
        for (float x = 60; x < 1000; x += 37)
            if (!eng::Engine::answering(e.touchTarget(x, towards))) {
                e.input(eng::Engine::RawKind::Down, 0, x, towards, true);
                e.tick();
                e.input(eng::Engine::RawKind::Up, 0, x, towards, true);
                return;
            }
    };
    eng::DisplayObject* front = scene->childByName("Plan1");
    ASSERT_TRUE(front);
    auto look = [&] {
        if (front->y() <= -4990) towards = 100;
        else if (front->y() >= 0 && towards < 384) towards = 700;
        tapWater();
    };
    const std::vector<std::string> misses = Misses(e, *scene, LevelTableOf(16), 60, 15, look);
    std::string all;
    for (const std::string& m : misses) all += "\n  " + m;
    EXPECT_TRUE(misses.empty()) << "seed " << GetParam() << ":" << all;
}

INSTANTIATE_TEST_SUITE_P(HidingSpots, EveryStart, testing::Values(1, 2, 3, 4));

// The objects under `o` of the given kinds (a level's friends, say), by their paths from the scene.
void friendsUnder(const eng::DisplayObject& o, const std::string& path, const std::set<std::string>& kinds,
                  std::vector<std::string>& out) {
    for (const auto& c : o.children()) {
        if (c->name().empty()) continue;
        const std::string p = path.empty() ? c->name() : path + "." + c->name();
        if (kinds.count(c->className())) out.push_back(p);
        else friendsUnder(*c, p, kinds, out);
    }
}

TEST_P(EveryLevel, EveryFriendItPlacesCanBeSeenAndTapped) {
    const int level = GetParam();
    std::set<std::string> kinds;
    for (const scenery::SceneryKind& k : scenery::FriendKinds()) kinds.insert(k.names.begin(), k.names.end());
    ShippedGame g(level, 1);
    eng::DisplayObject* scene = g.scene(level);
    ASSERT_TRUE(scene);
    LevelTable friends{level, {{CandidateList::Pig, {}}}};
    friendsUnder(*scene, "", kinds, friends.draws[0].paths);
    if (level != 4 && level != 6 && level != 12 && level != 15) {
        EXPECT_GE(friends.draws[0].paths.size(), 3u) << "level " << level << " has its friends";
    }
    const std::vector<std::string> misses = Misses(g.w.e, *scene, friends, 21, 15);
    std::string all;
    for (const std::string& m : misses) all += "\n  " + m;
    EXPECT_TRUE(misses.empty()) << "level " << level << ":" << all;
}

INSTANTIATE_TEST_SUITE_P(HidingSpots, EveryLevel, testing::Range(1, 16));

TEST(HidingSpots, SceneryOnceOutOfReachNowStandsWhereAChildCanTouchIt) {
    const std::vector<std::pair<int, std::set<std::string>>> kinds = {
        {4, {"Chambre_Car_B"}},
        {5, {"Autumn_Fruit_A", "Autumn_Fruit_B"}},
        {7, {"Ecureuil_Neige_B", "Renard_Neige_B"}},
        {14, {"Rue_Door_H", "Rue_Door_I"}}};
    for (const auto& [level, names] : kinds) {
        ShippedGame g(level, 1);
        eng::DisplayObject* scene = g.scene(level);
        ASSERT_TRUE(scene);
        LevelTable found{level, {{CandidateList::Key, {}}}};
        friendsUnder(*scene, "", names, found.draws[0].paths);
        std::set<std::string> placed;
        for (const std::string& p : found.draws[0].paths) placed.insert(scene->findPath(p)->className());
        EXPECT_EQ(placed, names) << "level " << level;
        if (placed != names) continue;
        const std::vector<std::string> misses = Misses(g.w.e, *scene, found, 11, 15);
        std::string all;
        for (const std::string& m : misses) all += "\n  " + m;
        EXPECT_TRUE(misses.empty()) << "level " << level << ":" << all;
    }
}

// The scenery of `o` and below whose kind is one of `kinds`, wherever it stands.
void kindsUnder(eng::DisplayObject& o, const std::set<std::string>& kinds, std::vector<eng::DisplayObject*>& out) {
    for (const auto& c : o.children()) {
        if (kinds.count(c->className())) out.push_back(c.get());
        kindsUnder(*c, kinds, out);
    }
}

TEST(HidingSpots, EveryTouchableKindThatALevelDrawsAnswersATouchSomewhere) {
    // A kind whose every instance is drawn under other scenery (a door of a house of the back row,
    // say) never answers a child, however well it is made.
    std::set<std::string> touchable;
    for (const auto* table : scenery::CatalogueTables())
        for (const scenery::SceneryKind& k : *table)
            if (k.behaviour != scenery::Behaviour::Plain) touchable.insert(k.names.begin(), k.names.end());
    std::set<std::string> reached;
    std::map<std::string, std::string> unreached;  // kind -> where it was drawn and what covered it
    for (int level = 1; level <= 16; ++level) {
        ShippedGame g(level, 1);
        eng::DisplayObject* scene = g.scene(level);
        ASSERT_TRUE(scene) << level;
        // A few looks over ten seconds, so that movers and what they carry come round.
        for (int look = 0; look < 4; ++look) {
            if (look > 0) g.w.ticks(100);
            std::vector<eng::DisplayObject*> found;
            kindsUnder(*scene, touchable, found);
            for (eng::DisplayObject* o : found) {
                if (reached.count(o->className())) continue;
                const Reach r = measure(g.w.e, *o);
                if (r.reached > 0) reached.insert(o->className()), unreached.erase(o->className());
                else if (r.painted > 0)
                    unreached[o->className()] = "level " + std::to_string(level) + " " + o->name() + ", under " + mostCovering(r);
            }
        }
    }
    std::string all;
    for (const auto& [kind, where] : unreached) all += "\n  " + kind + ": " + where;
    EXPECT_TRUE(unreached.empty()) << "drawn but never reached by a touch:" << all;
    EXPECT_GT(reached.size(), 200u) << "the looks reach the scenery at all";
}

TEST(HidingSpots, ASpotUnderOtherSceneryOffTheStageOrCarriedBehindItIsAMiss) {
    // Key 1 stands in the open, key 2 under a rock drawn over it, key 3 beyond the right edge; clover
    // 3 is half behind the rock, which still shows enough of it; clover 2 rides in a cart from the
    // open to behind a wall and stays there most of the time.
    const char* art = R"({"symbols":{
      "Item": {"frames": 1, "layers": [{"svg": "fixture/disc.svg"}]},
      "Rock": {"frames": 1, "layers": [{"svg": "fixture/rock.svg"}]},
      "Cart": {"frames": 1, "layers": [{"symbol": "Item", "name": "Trefle2"}]},
      "Scene": {"frames": 40, "layers": [
        {"symbol": "Item", "name": "Clef1", "keys": [{"f": 1, "x": 100, "y": 100}]},
        {"symbol": "Item", "name": "Clef2", "keys": [{"f": 1, "x": 400, "y": 400}]},
        {"symbol": "Item", "name": "Clef3", "keys": [{"f": 1, "x": 1100, "y": 400}]},
        {"symbol": "Item", "name": "Trefle1", "keys": [{"f": 1, "x": 700, "y": 100}]},
        {"symbol": "Cart", "name": "Cart", "keys": [{"f": 1, "x": 500, "y": 250}, {"f": 10, "x": 800}, {"f": 40, "x": 800}]},
        {"symbol": "Item", "name": "Trefle3", "keys": [{"f": 1, "x": 430, "y": 400}]},
        {"symbol": "Rock", "name": "Rock", "keys": [{"f": 1, "x": 400, "y": 400}]},
        {"symbol": "Rock", "name": "Wall", "keys": [{"f": 1, "x": 800, "y": 250}]}
      ]}
    }})";
    TestWorld w(art);
    eng::RasterMasks masks{std::string(ZIBOU_BINARY_DIR) + "/raster-cache-tests"};
    w.e.setPixelHitTester(&masks);
    const char* head = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-60 -60 120 120">)";
    ASSERT_TRUE(w.e.art().addSvg("fixture/disc.svg", std::string(head) + R"(<circle r="20" fill="#fc0"/></svg>)"));
    ASSERT_TRUE(w.e.art().addSvg("fixture/rock.svg", std::string(head) + R"(<rect x="-50" y="-50" width="80" height="100" fill="#888"/></svg>)"));
    auto scene = w.place("Scene");
    ASSERT_TRUE(scene);
    w.ticks(1);
    using C = CandidateList;
    const LevelTable table{0, {{C::Key, {"Clef1", "Clef2", "Clef3"}}, {C::Clover, {"Trefle1", "Cart.Trefle2", "Trefle3"}}}};
    const std::vector<std::string> misses = Misses(w.e, *scene, table, 8, 5);
    std::string all;
    for (const std::string& m : misses) all += "\n  " + m;
    ASSERT_EQ(misses.size(), 3u) << all;
    EXPECT_EQ(misses[0], "Clef2: enough of it reached at 0 of 8 looks; 0% at tick 0, under Rock (Rock)");
    EXPECT_EQ(misses[1], "Clef3: never drawn on the stage");
    EXPECT_EQ(misses[2].rfind("Cart.Trefle2: enough of it reached at 2 of 8 looks; 0% at tick ", 0), 0u) << misses[2];
    EXPECT_NE(misses[2].find("under Wall"), std::string::npos) << misses[2];
}

TEST(HidingSpots, EachDoorOfTheStreetShowsWholeOrNotAtAll) {
    // The back row stands behind the front: a door there is hidden by it, and one that showed only a
    // sliver of its top above a low roof would look cut off.
    ShippedGame g(14, 1);
    eng::DisplayObject* scene = g.scene(14);
    ASSERT_TRUE(scene);
    std::set<std::string> doors;
    for (const char* k : {"A", "B", "C", "D", "F", "G", "H", "I"}) doors.insert(std::string("Rue_Door_") + k);
    std::vector<eng::DisplayObject*> found;
    kindsUnder(*scene, doors, found);
    ASSERT_FALSE(found.empty());
    for (const eng::DisplayObject* door : found) {
        const Reach r = measure(g.w.e, *door);
        const std::string where = door->parent()->name() + "/" + door->name() + " (" + door->className() + ")";
        EXPECT_TRUE(r.reached == 0 || r.reached * 100 >= r.painted * 60)
            << where << ": a touch reaches " << r.reached << " of its " << r.painted << " drawn points";
    }
}

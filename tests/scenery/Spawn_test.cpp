// Spawned effects: where each spawn rule places them, how it turns them, in which container and at
// which place of its stacking order; and the effects that remove themselves on their frame.
#include <gtest/gtest.h>

#include "SceneryWorld.h"
#include "scenery/SceneryTables.h"
#include "scenery/SpawnRules.h"

using namespace scenery;

namespace {

// Every effect kind drawn with a few frames to spare past its removal frame.
std::string art() {
    std::string s = R"({"symbols":{
  "Scene":   {"layers": [{"symbol": "Pond", "name": "Marre"}, {"symbol": "Pond", "name": "Rock"},
                         {"symbol": "Pinata", "name": "Pinata", "keys": [{"f": 1, "x": 40, "y": 60}]}]},
  "Pond":    {"hit": {"rect": [0, 0, 400, 200]}},
  "Pinata":  {"layers": [{"symbol": "Pond", "name": "PositionFX", "keys": [{"f": 1, "x": 10, "y": 20}]}]},
  "Spawner": {"frames": 10},
  "Pirate_Coco_Fallen": {"frames": 100})";
    for (const SceneryKind& k : EffectKinds())
        for (const std::string& n : k.names)
            s += ",\n  \"" + n + "\": {\"frames\": " + std::to_string(k.frames.front().first + 4) + "}";
    return s + "}}";
}

struct Spawned {
    std::string kind;
    float x, y, rotation, sx, sy;
    bool operator==(const Spawned&) const = default;
};

void PrintTo(const Spawned& s, std::ostream* os) {
    *os << s.kind << " at (" << s.x << ", " << s.y << ") turned " << s.rotation << " scaled (" << s.sx << ", " << s.sy << ")";
}

struct SpawnCase {
    const char* name;
    SpawnRule rule;
    const char* parent;  // where the spawner stands: "Scene" or "Pinata" (a child of the scene at (40, 60))
    std::vector<double> draws;
    const char* container;  // "Scene", "Pinata" or "Spawner"
    int firstIndex;         // stacking place of the first effect in its container
    std::vector<Spawned> expected;
};

void PrintTo(const SpawnCase& c, std::ostream* os) { *os << c.name; }
class SpawnRules : public testing::TestWithParam<SpawnCase> {};

}  // namespace

TEST_P(SpawnRules, PlaceTurnAndStackAsTheRuleSays) {
    const SpawnCase c = GetParam();
    SceneryWorld w(art());
    w.kind({{"Spawner"}, Behaviour::Plain, {{2, {spawn(c.rule)}}, {3, {stop()}}}});
    w.e.input(eng::Engine::RawKind::Move, 0, 321, 123, true);  // the latest pointer position
    w.e.tick();
    auto scene = w.place("Scene");
    eng::DisplayObject* parent = std::string(c.parent) == "Scene" ? scene.get() : scene->childByName(c.parent);
    auto spawner = w.e.create("Spawner");
    spawner->setPosition(100, 200);
    parent->addChild(spawner);
    for (double r : c.draws) w.e.random().queue(r);
    w.e.tick();

    eng::DisplayObject* container = std::string(c.container) == "Spawner" ? spawner.get()
                                    : std::string(c.container) == "Scene" ? scene.get()
                                                                          : scene->childByName(c.container);
    std::vector<Spawned> got;
    int first = -1;
    for (std::size_t i = 0; i < container->numChildren(); ++i) {
        eng::DisplayObject* o = container->childAt(i);
        if (o == spawner.get() || o->isA("Pond") || o->isA("Pinata")) continue;
        if (first < 0) first = static_cast<int>(i);
        got.push_back({o->className(), o->x(), o->y(), o->rotation(), o->scaleX(), o->scaleY()});
    }
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(first, c.firstIndex);
}

INSTANTIATE_TEST_SUITE_P(
    Spawners, SpawnRules,
    testing::Values(
        // own x + U(-30, 30), own y + U(-20, 20), on top of the spawner's parent (Marre, Rock, Pinata, spawner)
        SpawnCase{"Foliage", spawn_rules::Zoo_Arbre_Feuillage(), "Scene", {0.25, 0.75}, "Scene", 4,
                  {{"Zoo_Arbre_Feuille_FX", 85, 210, 0, 1, 1}}},
        SpawnCase{"Crocodile", spawn_rules::Zoo_Crocodile(), "Scene", {}, "Scene", 1,
                  {{"Zoo_Crocodile_FX_Plouf", 100, 200, 0, 1, 1}}},
        SpawnCase{"Hippo", spawn_rules::Zoo_Hippo(), "Scene", {}, "Scene", 1,
                  {{"Zoo_Crocodile_FX_Plouf", 100, 205, 0, 0.75f, 1}}},
        // inside the pond at (100, 200), right under the pointer at (321, 123) on the stage
        SpawnCase{"Pond", spawn_rules::Zoo_Mare(), "Scene", {}, "Spawner", 0, {{"Zoo_FX_Plouf", 221, -77, 0, 1, 1}}},
        SpawnCase{"Waves", spawn_rules::Mer_Vagues(), "Scene", {}, "Scene", 4, {{"Mer_FX_Plouf", 321, 200, 0, 1, 1}}},
        // the waves inside the piñata at (40, 60): under the pointer's x, at the waves' own y
        SpawnCase{"WavesInAMovedContainer", spawn_rules::Mer_Vagues(), "Pinata", {}, "Pinata", 2,
                  {{"Mer_FX_Plouf", 281, 200, 0, 1, 1}}},
        SpawnCase{"Shell", spawn_rules::Mer_Coquillage(3), "Scene",
                  {0, 0, 0, 0, 1, 1, 1, 1, 0.5, 0.5, 0.5, 0.5}, "Scene", 4,
                  {{"Mer_FX_Bubble", 70, 170, -15, 0.75f, 0.75f},
                   {"Mer_FX_Bubble", 130, 230, 15, 1, 1},
                   {"Mer_FX_Bubble", 100, 200, 0, 0.875f, 0.875f}}},
        // around the parent's PositionFX (10, 20), one of each colour in order
        SpawnCase{"Pinata", spawn_rules::Carnaval_Pinata_Moteur_FX(), "Pinata",
                  {0.5, 0.5, 0.5, 0, 0, 0, 1, 1, 1, 0.5, 0, 1}, "Pinata", 2,
                  {{"Carnaval_Pinata_FX_Blue", 10, 20, 0, 1, 1},
                   {"Carnaval_Pinata_FX_Green", -15, -5, -5, 1, 1},
                   {"Carnaval_Pinata_FX_Red", 35, 45, 5, 1, 1},
                   {"Carnaval_Pinata_FX_Yellow", 10, -5, 5, 1, 1}}},
        // x U(-100, 0), y U(-210, -190) inside the palm clip, mirrored when ⌈r·2⌉ = 1
        SpawnCase{"PalmMirrored", spawn_rules::Pirate_Palmier_Mesh(), "Scene", {0.5, 0.5, 0.4}, "Spawner", 0,
                  {{"Pirate_Coco_Fallen", -50, -200, 0, -1, 1}}},
        SpawnCase{"PalmAsDrawn", spawn_rules::Pirate_Palmier_Mesh(), "Scene", {0.5, 0.5, 0.6}, "Spawner", 0,
                  {{"Pirate_Coco_Fallen", -50, -200, 0, 1, 1}}},
        SpawnCase{"FoxMagic", spawn_rules::Renard_Carnaval_C(), "Scene", {0, 1, 0.5}, "Spawner", 0,
                  {{"Carnaval_Renard_FX_Magie", 10, 5, 0, 1, 1}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SpawnRules, EachSplashGoesDirectlyAboveThePondAndAMissingAnchorSpawnsNothing) {
    SceneryWorld w(art());
    w.kind({{"Spawner"}, Behaviour::Plain, {{2, 3, {spawn(spawn_rules::Zoo_Crocodile())}}, {4, {stop()}}}});
    w.kind({{"Emitter"}, Behaviour::Plain, {{2, {spawn(spawn_rules::Carnaval_Pinata_Moteur_FX())}}}});
    auto scene = w.place("Scene");
    scene->addChild(w.e.create("Spawner"));
    scene->addChild(w.e.create("Emitter"));  // its parent, the scene, has no PositionFX
    const std::size_t before = scene->numChildren();
    w.ticks(3);
    ASSERT_EQ(scene->numChildren(), before + 2);
    EXPECT_EQ(scene->childAt(0)->name(), "Marre");
    EXPECT_TRUE(scene->childAt(1)->isA("Zoo_Crocodile_FX_Plouf"));
    EXPECT_TRUE(scene->childAt(2)->isA("Zoo_Crocodile_FX_Plouf"));
    EXPECT_EQ(scene->childAt(3)->name(), "Rock");
}

namespace {
class SelfRemovingEffects : public testing::TestWithParam<std::string> {};

std::vector<std::string> effectNames() {
    std::vector<std::string> out;
    for (const SceneryKind& k : EffectKinds()) out.insert(out.end(), k.names.begin(), k.names.end());
    return out;
}

int removalFrame(const std::string& name) {
    for (const SceneryKind& k : EffectKinds())
        for (const std::string& n : k.names)
            if (n == name) return k.frames.front().first;
    return 0;
}
}  // namespace

TEST_P(SelfRemovingEffects, PlayOnceAndLeaveOnTheirFrame) {
    const std::string name = GetParam();
    SceneryWorld w(art());
    auto fx = w.place(name);
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->className(), name);
    const int last = removalFrame(name);
    w.ticks(last - 2);
    EXPECT_EQ(fx->currentFrame(), last - 1);
    EXPECT_FALSE(fx->disposed());
    w.e.tick();
    EXPECT_TRUE(fx->disposed() || fx->pooled()) << "gone for good, or waiting in the pool for the next one";
    EXPECT_EQ(fx->parent(), nullptr);
    EXPECT_EQ(w.root->numChildren(), 0u);
}

// A scene fills the pool with effects it will spawn again and again before any is shown; one taken
// from there must play exactly as a freshly built one, and a pool already full is left as it is.
TEST_P(SelfRemovingEffects, APrewarmedOnePlaysAsAFreshOneDoes) {
    const std::string name = GetParam();
    SceneryWorld w(art());
    w.e.prewarm(name, 2);
    w.e.prewarm(name, 2);
    const int last = removalFrame(name);
    std::vector<std::shared_ptr<eng::Clip>> taken;
    for (int i = 0; i < 3; ++i) {
        auto fx = w.place(name, "Fx" + std::to_string(i));
        ASSERT_TRUE(fx);
        EXPECT_EQ(fx->name(), "Fx" + std::to_string(i));
        EXPECT_FALSE(fx->pooled());
        taken.push_back(fx);
    }
    w.ticks(last - 2);
    for (auto& fx : taken) {
        EXPECT_EQ(fx->currentFrame(), last - 1);
        EXPECT_FALSE(fx->disposed());
    }
    w.e.tick();
    EXPECT_EQ(w.root->numChildren(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Effects, SelfRemovingEffects, testing::ValuesIn(effectNames()),
                         [](const auto& p) { return p.param; });

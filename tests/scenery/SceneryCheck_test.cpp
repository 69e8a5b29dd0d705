// What the asset checker learns from the scenery records.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/Classes.h"
#include "engine/Engine.h"
#include "scenery/SceneryCheck.h"

using namespace scenery;

namespace {
// Order and repeats are dropped, so a comparison through this says which names are asked for, not
// how often or in what sequence.
std::set<std::string> asSet(const std::vector<std::string>& v) { return {v.begin(), v.end()}; }

// The result points into `rules`, so it holds only while that vector lives unchanged; an unknown
// symbol gives null, which callers must assert on before reading.
const AssetRule* find(const std::vector<AssetRule>& rules, const std::string& symbol) {
    auto it = std::find_if(rules.begin(), rules.end(), [&](const AssetRule& r) { return r.symbol == symbol; });
    return it == rules.end() ? nullptr : &*it;
}
}  // namespace

TEST(SceneryCheck, ARuleAsksForEveryFrameLabelAndSlotTheRecordNames) {
    const SceneryKind k{.names = {"Pinata_Test"},
                        .behaviour = Behaviour::Meca_Touch_Count,
                        .frames = {{2, {oneOf("Pop_", 1, 3)}},
                                   {16, {goStop("OFF")}},
                                   {20, {chance(4, {goPlay("Loop")}, {randomStart(30, 45)})}},
                                   {25, {tellSibling("fond", goPlay("toNight")), goPlay(38)}}},
                        .slots = {"PositionFX"},
                        .labels = {"Found"}};
    const KindProgram p(k);
    const AssetRule rule = AssetRuleFor("Pinata_Test", p);
    // The largest frame wins wherever it is named: the last entry sits on 25 and a jump goes to
    // 38, but the random start nested in the chance's second branch reaches 45.
    EXPECT_EQ(rule.minFrames, 45) << "the top of the random range";
    // The behaviour's own labels, the jumps' labels (nested ones too) and the notes'; a told sibling's
    // label belongs to the sibling's art.
    EXPECT_EQ(asSet(rule.labels), (std::set<std::string>{"Touch", "Destroy", "OFF", "Loop", "Found"}));
    // Only slots become children; the told sibling "fond" lies beside the clip, not inside it, so
    // it must not show up here.
    EXPECT_EQ(rule.children, (std::vector<std::string>{"PositionFX"}));

    // Nothing here jumps, so the frame of the last entry, 7, sets the minimum by itself.
    const AssetRule plain = AssetRuleFor("Quiet", KindProgram(SceneryKind{{"Quiet"}, Behaviour::Meca_Touch_Play, {{7, {stop()}}}}));
    EXPECT_EQ(plain.minFrames, 7);
    EXPECT_TRUE(plain.labels.empty()) << "playing on needs no label";
}

TEST(SceneryCheck, TheCatalogueRulesCoverTheEffectsAndTheItemCarriers) {
    const std::vector<AssetRule> rules = SceneryAssetRules();
    const AssetRule* leaves = find(rules, "Zoo_Arbre_Feuille_FX");
    ASSERT_TRUE(leaves);
    EXPECT_EQ(leaves->minFrames, 76);
    const AssetRule* plan = find(rules, "Mer_Plan1");
    ASSERT_TRUE(plan);
    EXPECT_EQ(asSet(plan->children), (std::set<std::string>{"Barque", "Submarine", "Boat", "Island"}));
    const AssetRule* robots = find(rules, "Robot_Container");
    ASSERT_TRUE(robots);
    EXPECT_EQ(robots->children.size(), 8u);
    std::set<std::string> symbols;
    // `insert` reports false in `second` when the symbol is already in the set, so a repeated rule
    // fails with its name.
    for (const AssetRule& r : rules) EXPECT_TRUE(symbols.insert(r.symbol).second) << "one rule per symbol: " << r.symbol;
}

TEST(SceneryCheck, BehaviourClassesNeedNoSymbolOfTheirOwnButKindsDo) {
    eng::Engine e;
    RegisterSceneryClasses(e.registry());
    // The two registrations are opposites: a behaviour is a base without art of its own, while a
    // kind is no base and is tied to the symbol of its own name.
    EXPECT_TRUE(e.registry().isBase("Meca_Touch_Scrub_Only"));
    EXPECT_FALSE(e.registry().isBase("Mer_FX_Bubble"));
    EXPECT_EQ(e.registry().symbolOf("Mer_FX_Bubble"), "Mer_FX_Bubble");
}

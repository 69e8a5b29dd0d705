/*
 * Turns compiled kinds and hidden item slots into asset rules. Each catalogue row yields a rule
 * for each of its names; then a slot with a carrier adds a child to that carrier's rule. The kinds
 * go in first, so a carrier that is also a kind keeps its frames and labels.
 */
#include "scenery/SceneryCheck.h"

#include <algorithm>
#include <map>

#include "scenery/HiddenItemSlots.h"
#include "scenery/SceneryTables.h"

namespace scenery {

namespace {
void addOnce(std::vector<std::string>& list, const std::string& s) {
    if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
}
}  // namespace

AssetRule AssetRuleFor(const std::string& symbol, const KindProgram& program) {
    AssetRule rule{symbol, program.highestFrame(), {}, {}};
    for (const std::string& l : program.neededLabels()) addOnce(rule.labels, l);
    for (const std::string& c : program.slots()) addOnce(rule.children, c);
    return rule;
}

std::vector<AssetRule> SceneryAssetRules() {
    // One rule per symbol: the game's checker keeps the last rule given for a symbol.
    std::map<std::string, AssetRule> bySymbol;
    for (const auto* entries : {&Catalogue(), &FriendCatalogue()})
        for (const CatalogueEntry& k : *entries)
            for (const std::string& name : k.record->names) bySymbol.emplace(name, AssetRuleFor(name, *k.program));
    for (const HiddenItemSlot& h : HiddenItemSlots()) {
        if (h.carrier.empty()) continue;
        const std::string symbol(h.carrier);
        // A carrier that is no kind gets a bare rule of one frame; otherwise this finds the
        // existing rule.
        auto it = bySymbol.try_emplace(symbol, AssetRule{symbol, 1, {}, {}}).first;
        // For a path a/b only a is required; without a slash, find returns npos and the whole path
        // is taken.
        addOnce(it->second.children, std::string(h.path.substr(0, h.path.find('/'))));
    }
    std::vector<AssetRule> out;
    for (auto& [_, rule] : bySymbol) out.push_back(std::move(rule));
    return out;
}

}  // namespace scenery

// What the asset checker asks of the art for the scenery: for every kind of the catalogue, its symbol,
// at least the highest frame its record names, the labels its behaviour, actions and notes need, and
// its slots as named children; for every carrier of a hidden item, the child its slot path starts with.
// The rules go to the game's checker through AddAssetRules when the scenery classes are registered.
#pragma once

#include <string>
#include <vector>

#include "scenery/KindProgram.h"
#include "shell/AssetRules.h"

namespace scenery {

AssetRule AssetRuleFor(const std::string& symbol, const KindProgram& program);
std::vector<AssetRule> SceneryAssetRules();

}  // namespace scenery

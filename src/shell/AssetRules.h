// What each class of the game needs of the symbol it draws with, gathered here as the classes are
// registered (src/app/Classes.cpp) and checked by --check-assets.
#pragma once

#include <string>
#include <vector>

// What a class needs of the symbol it draws with, checked by --check-assets.
struct AssetRule {
    std::string symbol;
    int minFrames = 1;
    std::vector<std::string> labels;
    std::vector<std::string> children;  // instance names that must stand in the symbol's layers
};

// Every symbol the code creates by name, with what it needs of it.
std::vector<AssetRule> GameAssetRules();
// Adds rules from other parts of the game (levels, scenery); called before GameAssetRules is read.
void AddAssetRules(std::vector<AssetRule> rules);

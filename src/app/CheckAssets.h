// The asset checker: loads the whole art set and the sound folder and reports, by file and symbol,
// everything the game would trip over: malformed files, symbols the code creates but the art lacks,
// missing frames, labels and named children, drawings that are not readable SVG, string tables (the
// strings folder beside the art folder) that do not read, texts that no loaded font draws, and sound
// files that are missing or do not decode whole.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

struct CheckResult {
    std::vector<eng::Problem> problems;
    std::size_t symbols = 0;
};

CheckResult checkAssets(eng::Engine& e, const std::string& soundRoot);

// A test world with the scenery classes registered and room for fixture kinds of its own.
#pragma once

#include <string>
#include <vector>

#include "app/Classes.h"
#include "TestWorld.h"
#include "scenery/Interpreter.h"
#include "scenery/SceneryClasses.h"

struct SceneryWorld : TestWorld {
    explicit SceneryWorld(const std::string& art) : TestWorld(art) { RegisterSceneryClasses(e.registry()); }
    void kind(const scenery::SceneryKind& k) { scenery::RegisterKind(e.registry(), k); }
    // Cue names as played, without their folder and extension.
    std::vector<std::string> cues() const {
        std::vector<std::string> out;
        for (const auto& p : audio.played) out.push_back(p.path.substr(6, p.path.size() - 10));
        return out;
    }
};

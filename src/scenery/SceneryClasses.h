// How a scenery kind becomes a class that the registry creates by name. Which kinds the game has is
// its composition, in src/app/Classes.cpp.
#pragma once

#include <memory>

#include "scenery/KindProgram.h"

namespace eng {
class Registry;
}

namespace scenery {
// Registers a kind under each of its names, all sharing one compiled program.
void RegisterProgram(eng::Registry& r, const SceneryKind& kind, std::shared_ptr<const KindProgram> p);
// Registers one kind outside the catalogue (a fixture, a mover's sub-kind) under each of its names.
std::shared_ptr<const KindProgram> RegisterKind(eng::Registry& r, const SceneryKind& kind);
}  // namespace scenery

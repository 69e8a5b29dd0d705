// Registers the touch behaviours and every scenery kind, so the art and the scenes create them by name,
// and hands the kinds' needs to the asset checker.
#pragma once

#include <memory>

#include "scenery/KindProgram.h"

namespace eng {
class Registry;
}

void RegisterSceneryClasses(eng::Registry& r);

namespace scenery {
// Registers one kind outside the catalogue (a fixture, a mover's sub-kind) under each of its names.
std::shared_ptr<const KindProgram> RegisterKind(eng::Registry& r, const SceneryKind& kind);
}  // namespace scenery

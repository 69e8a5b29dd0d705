#include "scenery/SceneryClasses.h"

#include "engine/Registry.h"

void RegisterSceneryClasses(eng::Registry&) {}

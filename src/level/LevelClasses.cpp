#include "level/LevelClasses.h"

#include <string>

#include "engine/Registry.h"
#include "level/Level.h"

void RegisterLevelClasses(eng::Registry& r) {
    for (int n = 1; n <= 16; ++n) r.add<Level>("Level" + std::to_string(n));
}

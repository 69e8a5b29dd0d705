// The scenery kinds of space and the sky, one row per kind as the catalogue writes it.
#include "scenery/SceneryTables.h"

namespace scenery {

const std::vector<SceneryKind>& SpaceSkyKinds() {
    static const std::vector<SceneryKind> table = {};
    return table;
}

}  // namespace scenery

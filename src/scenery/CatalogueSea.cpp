// The scenery kinds of the sea, one row per kind as the catalogue writes it.
#include "scenery/SceneryTables.h"

namespace scenery {

const std::vector<SceneryKind>& SeaKinds() {
    static const std::vector<SceneryKind> table = {};
    return table;
}

}  // namespace scenery

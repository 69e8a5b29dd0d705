// The scenery kinds of the autumn wood, the snowy mountain and the mine, one row per kind as the catalogue writes it.
#include "scenery/SceneryTables.h"

namespace scenery {

const std::vector<SceneryKind>& AutumnSnowMineKinds() {
    static const std::vector<SceneryKind> table = {};
    return table;
}

}  // namespace scenery

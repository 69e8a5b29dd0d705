// The scenery kinds of the haunted manor and the carnival, one row per kind as the catalogue writes it.
#include "scenery/SceneryTables.h"

namespace scenery {

const std::vector<SceneryKind>& ManorCarnivalKinds() {
    static const std::vector<SceneryKind> table = {};
    return table;
}

}  // namespace scenery

// The scenery kinds of the pirate beach and the bedroom, one row per kind as the catalogue writes it.
#include "scenery/SceneryTables.h"

namespace scenery {

const std::vector<SceneryKind>& PirateBedroomKinds() {
    static const std::vector<SceneryKind> table = {};
    return table;
}

}  // namespace scenery

// The scenery kinds of the zoo and the train, one row per kind as the catalogue writes it.
#include "scenery/SceneryTables.h"

namespace scenery {

const std::vector<SceneryKind>& ZooTrainKinds() {
    static const std::vector<SceneryKind> table = {};
    return table;
}

}  // namespace scenery

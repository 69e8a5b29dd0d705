// The scenery kinds of the road, the sheep meadow, the street and the robot factory, one row per kind as the catalogue writes it.
#include "scenery/SceneryTables.h"

namespace scenery {

const std::vector<SceneryKind>& RoadSheepStreetRobotKinds() {
    static const std::vector<SceneryKind> table = {};
    return table;
}

}  // namespace scenery

// The catalogue of scenery kinds, one table per theme group, and the compiled form of every row.
// Tables are plain data; the compiled programs are built once for the whole run and shared by every
// engine that registers them.
#pragma once

#include <memory>
#include <vector>

#include "scenery/KindProgram.h"
#include "scenery/SceneryKind.h"

namespace scenery {

// The plain effects that play once and remove themselves on a fixed frame.
const std::vector<SceneryKind>& EffectKinds();

// The scenery kinds of the zoo and the train.
const std::vector<SceneryKind>& ZooTrainKinds();
// The scenery kinds of the pirate beach and the bedroom.
const std::vector<SceneryKind>& PirateBedroomKinds();
// The scenery kinds of the autumn wood, the snowy mountain and the mine.
const std::vector<SceneryKind>& AutumnSnowMineKinds();
// The scenery kinds of space and the sky.
const std::vector<SceneryKind>& SpaceSkyKinds();
// The scenery kinds of the haunted manor and the carnival.
const std::vector<SceneryKind>& ManorCarnivalKinds();
// The scenery kinds of the road, the sheep meadow, the street and the robot factory.
const std::vector<SceneryKind>& RoadSheepStreetRobotKinds();
// The scenery kinds of the sea.
const std::vector<SceneryKind>& SeaKinds();

// Every table of the catalogue.
std::vector<const std::vector<SceneryKind>*> CatalogueTables();

struct CatalogueEntry {
    const SceneryKind* record;
    std::shared_ptr<const KindProgram> program;
};
// Every row of every table, compiled.
const std::vector<CatalogueEntry>& Catalogue();

// The friends' cameos of levels 1 to 15: kinds of the levels rather than of a theme's scenery, so
// they stand outside the catalogue's tables.
const std::vector<SceneryKind>& FriendKinds();
// Every friend row, compiled.
const std::vector<CatalogueEntry>& FriendCatalogue();

}  // namespace scenery

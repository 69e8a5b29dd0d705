/*
 * Gathers the theme groups' tables into one flat catalogue, built on first use, that pairs each
 * row with a program made from it; entries point at the rows instead of copying them, so the
 * tables must outlive it.
 */
#include "scenery/SceneryTables.h"

namespace scenery {

std::vector<const std::vector<SceneryKind>*> CatalogueTables() {
    // Each theme group's table joins this list as it is written.
    return {&EffectKinds(),         &ZooTrainKinds(),  &PirateBedroomKinds(),       &AutumnSnowMineKinds(),
            &SpaceSkyKinds(),       &ManorCarnivalKinds(), &RoadSheepStreetRobotKinds(), &SeaKinds()};
}

const std::vector<CatalogueEntry>& Catalogue() {
    static const std::vector<CatalogueEntry> all = [] {
        std::vector<CatalogueEntry> out;
        for (const std::vector<SceneryKind>* table : CatalogueTables())
            for (const SceneryKind& k : *table) out.push_back({&k, std::make_shared<const KindProgram>(k)});
        return out;
    }();
    return all;
}

}  // namespace scenery

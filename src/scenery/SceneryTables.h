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

// Every table of the catalogue.
std::vector<const std::vector<SceneryKind>*> CatalogueTables();

struct CatalogueEntry {
    const SceneryKind* record;
    std::shared_ptr<const KindProgram> program;
};
// Every row of every table, compiled.
const std::vector<CatalogueEntry>& Catalogue();

}  // namespace scenery

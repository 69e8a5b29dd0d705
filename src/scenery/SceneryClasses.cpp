/*
 * Registers the factories of the scenery and passes its asset rules on. Every name of a kind gets
 * a factory holding the same compiled program. Catalogue rows bring programs already built, while
 * RegisterKind compiles its own. RegisterSceneryClasses has to run before GameAssetRules is
 * called, or that result lacks the scenery rules.
 */
#include "scenery/SceneryClasses.h"

#include "engine/Registry.h"
#include "mechanics/Movers.h"
#include "mechanics/TouchBehaviours.h"
#include "scenery/Interpreter.h"
#include "scenery/SceneryCheck.h"
#include "scenery/SceneryTables.h"

namespace {
void registerProgram(eng::Registry& r, const scenery::SceneryKind& kind, std::shared_ptr<const scenery::KindProgram> p) {
    // The lambda copies the shared pointer, so the program lives as long as a factory holds it,
    // whoever else lets go.
    for (const std::string& name : kind.names)
        r.add(name, [p](eng::Engine& e, const eng::Symbol* s) { return scenery::MakeScripted(e, s, p); });
}
}  // namespace

void RegisterSceneryClasses(eng::Registry& r) {
    r.addBase<Meca_Touch>("Meca_Touch");
    r.addBase<Meca_Touch_Play>("Meca_Touch_Play");
    r.addBase<Meca_Touch_Only>("Meca_Touch_Only");
    r.addBase<Meca_Touch_Count>("Meca_Touch_Count");
    r.addBase<Meca_Touch_Remove>("Meca_Touch_Remove");
    r.addBase<Meca_Touch_Remove2>("Meca_Touch_Remove2");
    r.addBase<Meca_Touch_Path>("Meca_Touch_Path");
    r.addBase<Meca_Touch_Scrub>("Meca_Touch_Scrub");
    r.addBase<Meca_Touch_Scrub_Play>("Meca_Touch_Scrub_Play");
    r.addBase<Meca_Touch_Scrub_Only>("Meca_Touch_Scrub_Only");
    r.addBase<Meca_Touch_Play_Stop>("Meca_Touch_Play_Stop");
    RegisterMoverClasses(r);
    for (const scenery::CatalogueEntry& k : scenery::Catalogue()) registerProgram(r, *k.record, k.program);
    for (const scenery::CatalogueEntry& k : scenery::FriendCatalogue()) registerProgram(r, *k.record, k.program);
    AddAssetRules(scenery::SceneryAssetRules());
}

namespace scenery {
// Compiles afresh on each call and adds no asset rule; the caller shares ownership of the program
// with the factories.
std::shared_ptr<const KindProgram> RegisterKind(eng::Registry& r, const SceneryKind& kind) {
    auto p = std::make_shared<const KindProgram>(kind);
    registerProgram(r, kind, p);
    return p;
}
}  // namespace scenery

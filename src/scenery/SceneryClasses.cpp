/*
 * Registers a factory under each name of a kind, with one compiled program shared by all its
 * instances.
 */
#include "scenery/SceneryClasses.h"

#include "engine/Registry.h"
#include "scenery/Interpreter.h"

namespace scenery {
void RegisterProgram(eng::Registry& r, const SceneryKind& kind, std::shared_ptr<const KindProgram> p) {
    // Each factory holds its own shared reference, so the program lives as long as one remains
    // registered.
    for (const std::string& name : kind.names)
        r.add(name, [p](eng::Engine& e, const eng::Symbol* s) { return MakeScripted(e, s, p); });
}

std::shared_ptr<const KindProgram> RegisterKind(eng::Registry& r, const SceneryKind& kind) {
    auto p = std::make_shared<const KindProgram>(kind);
    RegisterProgram(r, kind, p);
    return p;
}
}  // namespace scenery

/*
 * Follows each level's candidate paths through the art's symbols and collects a problem wherever
 * one breaks off, without building a scene. Each step finds the named layer, then asks the
 * registry which symbol that layer's clip uses and continues inside it.
 */
#include "level/LevelCheck.h"

#include "level/Level.h"

namespace {
// The layer of `s` that places a child clip under `name`, or nullptr.
const eng::Layer* childLayer(const eng::Symbol& s, std::string_view name) {
    // The first layer with the name wins, and layers of other kinds are passed over even when
    // their name matches.
    for (const eng::Layer& L : s.layers)
        if (L.kind == eng::LayerKind::Symbol && L.name == name) return &L;
    return nullptr;
}
}  // namespace

std::vector<eng::Problem> CheckCandidatePaths(const eng::ArtLibrary& art, const eng::Registry& registry) {
    std::vector<eng::Problem> out;
    for (int n = 1; n <= 16; ++n) {
        const std::string scene = "Level" + std::to_string(n);
        const eng::Symbol* top = art.find(registry.symbolOf(scene));
        if (!top) continue;  // reported as a missing symbol already
        for (const CandidateList& list : LevelTableOf(n).draws)
            for (const std::string& path : list.paths) {
                const eng::Symbol* s = top;
                std::string_view rest = path;
                while (s && !rest.empty()) {
                    // "Wagon_5.Trefle1" yields the step "Wagon_5" and leaves "Trefle1". Without a
                    // dot, find returns npos and substr takes the whole remainder.
                    const std::size_t dot = rest.find('.');
                    const std::string_view step = rest.substr(0, dot);
                    const eng::Layer* L = childLayer(*s, step);
                    if (!L) {
                        out.push_back({s->file, s->name, "candidate path " + path + " of " + scene + ": no child '" +
                                                             std::string(step) + "'"});
                        // This leaves only the while loop: a path reports its first broken step,
                        // and the next path is still checked.
                        break;
                    }
                    rest = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
                    s = art.find(registry.symbolOf(L->symbol));
                    // Missing art matters only when steps remain to be looked up inside it; on the
                    // last step the loop simply ends.
                    if (!s && !rest.empty()) {
                        out.push_back({top->file, scene, "candidate path " + path + ": '" + L->symbol + "' has no art"});
                        break;
                    }
                }
            }
    }
    return out;
}

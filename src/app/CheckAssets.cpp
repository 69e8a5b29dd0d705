#include "app/CheckAssets.h"

#include <filesystem>
#include <set>

#include "level/LevelCheck.h"
#include "shell/Classes.h"
#include "shell/SoundControl.h"

namespace fs = std::filesystem;

namespace {

// Named children anywhere in the symbol's layers.
bool hasChild(const eng::Symbol& s, const std::string& name) {
    for (const eng::Layer& L : s.layers)
        if (L.name == name) return true;
    return false;
}

}  // namespace

CheckResult checkAssets(eng::Engine& e, const std::string& soundRoot) {
    CheckResult r;
    eng::ArtLibrary& art = e.art();
    r.symbols = art.symbols().size();
    art.checkReferences(e.registry().classNames(), r.problems);
    std::set<std::string> missing;
    for (const std::string& cls : e.registry().classNames()) {
        if (e.registry().isBase(cls)) continue;  // drawn only by the symbols whose art names it
        const std::string sym = e.registry().symbolOf(cls);
        if (!art.find(sym)) {
            r.problems.push_back({"", cls, "class draws with symbol '" + sym + "', which the art lacks"});
            missing.insert(sym);
        }
    }
    for (const AssetRule& rule : GameAssetRules()) {
        const eng::Symbol* s = art.find(rule.symbol);
        if (!s && missing.count(rule.symbol)) continue;  // said once already
        if (!s) {
            r.problems.push_back({"", rule.symbol, "the game creates this symbol but the art lacks it"});
            continue;
        }
        if (s->frames < rule.minFrames)
            r.problems.push_back({s->file, s->name, "has " + std::to_string(s->frames) + " frames; needs at least " +
                                                        std::to_string(rule.minFrames)});
        for (const std::string& l : rule.labels)
            if (!s->frameOfLabel(l)) r.problems.push_back({s->file, s->name, "lacks the label \"" + l + "\""});
        for (const std::string& c : rule.children)
            if (!hasChild(*s, c)) r.problems.push_back({s->file, s->name, "lacks the named child '" + c + "'"});
    }
    for (eng::Problem& p : CheckCandidatePaths(art, e.registry())) r.problems.push_back(std::move(p));
    for (const std::string& f : SoundControl::ExpectedFiles()) {
        std::error_code ec;
        const fs::path p = fs::path(soundRoot) / f;
        if (!fs::is_regular_file(p, ec)) r.problems.push_back({f, "", "sound file missing"});
        else if (fs::file_size(p, ec) == 0) r.problems.push_back({f, "", "sound file empty"});
    }
    return r;
}

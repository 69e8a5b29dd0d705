#include "app/CheckAssets.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "platform/SdlText.h"
#include "platform/SoundCheck.h"
#include "engine/Strings.h"
#include "level/LevelCheck.h"
#include "shell/AssetRules.h"
#include "shell/SoundControl.h"

namespace fs = std::filesystem;

namespace {

// Named children anywhere in the symbol's layers.
bool hasChild(const eng::Symbol& s, const std::string& name) {
    for (const eng::Layer& L : s.layers)
        if (L.name == name) return true;
    return false;
}

// Files below `root` whose name ends in `ext`, by their path relative to it, in a repeatable order.
std::vector<std::string> filesBelow(const fs::path& root, const char* ext) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ext)
            out.push_back(fs::relative(it->path(), root, ec).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

// Drawings that no symbol places: the symbols' own drawings are named with their symbol already.
void checkLooseDrawings(const eng::ArtLibrary& art, std::vector<eng::Problem>& problems) {
    std::set<std::string, std::less<>> placed;
    for (auto& [name, s] : art.symbols())
        for (const eng::Layer& L : s->layers)
            if (L.kind == eng::LayerKind::Svg) placed.insert(L.svg);
    for (const std::string& f : filesBelow(art.root(), ".svg"))
        if (!placed.count(f)) art.svg(f, &problems);
}

// The string tables live beside the art folder; each one must read as a table.
void checkStringTables(const fs::path& root, std::vector<eng::Problem>& problems) {
    for (const std::string& f : filesBelow(root, ".xml")) {
        eng::StringTable t;
        if (!t.loadFile((root / f).string()))
            problems.push_back({"strings/" + f, "", "is not a readable XLIFF string table"});
    }
}

std::string codePoints(const std::u32string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size() && i < 16; ++i) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%sU+%04X", i ? " " : "", static_cast<unsigned>(s[i]));
        out += buf;
    }
    return s.size() > 16 ? out + " ..." : out;
}

// Every text of the tables and of the art, drawn with the fonts the game loads: a character that no
// font draws shows as a box, and with no font at all every text is blank.
void checkTextsDrawn(const eng::ArtLibrary& art, const fs::path& strings, std::vector<eng::Problem>& problems) {
    eng::SdlText text;
    std::u32string missing;
    if (!text.drawable("Zibou", false, missing)) {
        problems.push_back({"fonts/", "", "no font could be loaded: every text would be blank"});
        return;
    }
    const auto check = [&](const std::string& file, const std::string& what, const std::string& s, bool bold) {
        missing.clear();
        text.drawable(s, bold, missing);
        if (!missing.empty()) problems.push_back({file, what, "no loaded font draws " + codePoints(missing)});
    };
    for (const std::string& f : filesBelow(strings, ".xml")) {
        // The browser page's own words ("<code>/Page_<code>.xml") are drawn by the browser, not by us.
        if (fs::path(f).filename().string().rfind("Page_", 0) == 0) continue;
        eng::StringTable t;
        if (!t.loadFile((strings / f).string())) continue;  // said by checkStringTables
        for (const auto& [id, s] : t.texts()) check("strings/" + f, id, s, false);
    }
    for (auto& [name, s] : art.symbols())
        for (const eng::Layer& L : s->layers)
            if (L.kind == eng::LayerKind::Text && !L.text.literal.empty()) check(s->file, name, L.text.literal, L.text.bold);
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
            // No file holds the symbol, so the line names the art folder where one should.
            r.problems.push_back({"art/", cls, "class draws with symbol '" + sym + "', which the art lacks"});
            missing.insert(sym);
        }
    }
    for (const AssetRule& rule : GameAssetRules()) {
        const eng::Symbol* s = art.find(rule.symbol);
        if (!s && missing.count(rule.symbol)) continue;  // said once already
        if (!s) {
            r.problems.push_back({"art/", rule.symbol, "the game creates this symbol but the art lacks it"});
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
    checkLooseDrawings(art, r.problems);
    checkStringTables(fs::path(art.root()).parent_path() / "strings", r.problems);
    checkTextsDrawn(art, fs::path(art.root()).parent_path() / "strings", r.problems);
    const eng::SoundCheck sounds;
    for (const std::string& f : SoundControl::ExpectedFiles()) {
        std::error_code ec;
        const fs::path p = fs::path(soundRoot) / f;
        if (!fs::is_regular_file(p, ec)) r.problems.push_back({f, "", "sound file missing"});
        else if (const std::string why = sounds.problem(p.string()); !why.empty()) r.problems.push_back({f, "", "sound file " + why});
    }
    return r;
}

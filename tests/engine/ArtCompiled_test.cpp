// The compiled art set stands in for the JSON files only when it was made from them, reads back as
// they do, and is refused whole, by name, when it is stale or damaged.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/Art.h"

namespace fs = std::filesystem;

namespace {

// The first difference between two symbol sets, "" when they are the same.
std::string difference(const eng::SymbolMap& a, const eng::SymbolMap& b) {
    // The loop below tests only the first map's end, so equal sizes must be settled first or the
    // second iterator could run past its own.
    if (a.size() != b.size()) return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        const eng::Symbol& x = *ia->second;
        const eng::Symbol& y = *ib->second;
        const std::string at = "symbol " + x.name + ": ";
        if (x.name != y.name || x.file != y.file || x.baseClass != y.baseClass || x.frames != y.frames) return at + "head";
        if (x.labels != y.labels || x.stopAt != y.stopAt || x.labelIndex != y.labelIndex) return at + "labels or stops";
        // Presence is compared first, so the next test may read y.hit once x.hit is known to be
        // set.
        if (x.hit.has_value() != y.hit.has_value()) return at + "hit";
        if (x.hit && (x.hit->kind != y.hit->kind || x.hit->x != y.hit->x || x.hit->y != y.hit->y || x.hit->w != y.hit->w ||
                      x.hit->h != y.hit->h))
            return at + "hit";
        if (x.layers.size() != y.layers.size()) return at + "layer count";
        for (std::size_t i = 0; i < x.layers.size(); ++i) {
            const eng::Layer& p = x.layers[i];
            const eng::Layer& q = y.layers[i];
            const std::string in = at + "layer " + std::to_string(i) + ": ";
            if (p.kind != q.kind || p.name != q.name || p.svg != q.svg || p.symbol != q.symbol || p.from != q.from || p.to != q.to)
                return in + "head";
            const eng::TextSpec &s = p.text, &t = q.text;
            if (s.literal != t.literal || s.stringId != t.stringId || s.dynamic != t.dynamic || s.size != t.size ||
                s.color != t.color || s.width != t.width || s.align != t.align || s.bold != t.bold || s.outline != t.outline)
                return in + "text";
            if (p.keys.size() != q.keys.size()) return in + "key count";
            for (std::size_t k = 0; k < p.keys.size(); ++k) {
                const eng::Keyframe &m = p.keys[k], &n = q.keys[k];
                // Numbers are compared exactly, with no tolerance: the compiled set must give back
                // the very values read from JSON. A NaN would count as a difference even against
                // itself.
                if (m.frame != n.frame || m.x != n.x || m.y != n.y || m.sx != n.sx || m.sy != n.sy || m.r != n.r ||
                    m.a != n.a || m.v != n.v || m.ease != n.ease)
                    return in + "key " + std::to_string(k);
            }
        }
    }
    return "";
}

std::string problemsText(const std::vector<eng::Problem>& ps) {
    std::string out;
    for (const eng::Problem& p : ps) out += p.file + " | " + p.symbol + " | " + p.message + "\n";
    return out;
}

void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    // Binary mode keeps the bytes as given, which a compiled set needs; the temporary stream
    // closes at the end of the statement, so the file can be read at once.
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// Compiles a folder as the build does.
std::string compileFolder(const fs::path& root) {
    // No compiled path is passed, so the JSON files are what is read. The problems met go into the
    // compiled set with the symbols, so a later load can report them again.
    eng::ArtLibrary lib;
    std::vector<eng::Problem> p;
    lib.loadFolder(root.string(), p);
    return eng::compileArt(lib.sources(), p, lib.symbols());
}

// Loads `root` with the compiled set beside it and expects what the JSON files gave: the same symbols
// and the same problems, read from the compiled set.
eng::ArtLibrary expectCompiledReadsAs(const fs::path& root, const fs::path& compiled, const eng::ArtLibrary& json,
                                      const std::vector<eng::Problem>& jsonProblems) {
    eng::ArtLibrary lib;
    std::vector<eng::Problem> problems;
    lib.loadFolder(root.string(), problems, compiled.string());
    // Checked first because a fallback to the JSON files would give the same symbols and satisfy
    // the symbol comparison below without the compiled set having been used.
    EXPECT_TRUE(lib.loadedCompiled()) << problemsText(problems);
    EXPECT_EQ(difference(json.symbols(), lib.symbols()), "");
    EXPECT_EQ(problemsText(problems), problemsText(jsonProblems));
    return lib;
}

// A small folder that uses every field of the format, and holds two faulty symbols.
fs::path fixtureFolder(const std::string& name) {
    const fs::path root = fs::path(ZIBOU_BINARY_DIR) / name;
    // Files left by an earlier run would count as sources, so the folder starts empty.
    fs::remove_all(root);
    // Bad has no frames and Loop places itself, so both are left out and leave problems that the
    // compiled set has to carry. Full has two labels on frame 21, keys that omit values, and a
    // rotation of 370, beyond a full turn, which must come back unchanged. The damage cases
    // further down rely on the order of Full's layers: drawing, Part, then two texts.
    writeFile(root / "a.json", R"({"symbols": {
      "Full": {"frames": 30, "class": "Meca_Touch", "labels": {"Loop": 2, "Touch": 21, "Same": 21}, "stops": [1, 20],
               "hit": {"circle": [1.5, -2, 40]},
               "layers": [
                 {"svg": "d.svg", "name": "Body", "from": 2, "to": 25,
                  "keys": [{"f": 2, "x": 1.25, "y": -3, "sx": 2, "sy": -1, "r": 370, "a": 0.5, "v": false, "ease": "in"},
                           {"f": 10, "ease": "elasticOut"}, {"f": 20, "x": 9, "ease": "hold"}]},
                 {"symbol": "Part", "name": "Anim"},
                 {"text": {"id": "IDS_X", "size": 30, "color": "#102030", "width": 200, "align": "right", "bold": true,
                           "outline": 3}},
                 {"text": {"dynamic": "0/15", "align": "center"}}]},
      "Bad": {"frames": 0},
      "Loop": {"layers": [{"symbol": "Loop"}]}}})");
    writeFile(root / "sub/b.json", R"({"symbols": {"Part": {"hit": {"rect": [0, 0, 10, 20]}, "layers": [{"svg": "d.svg"}]}}})");
    return root;
}

}  // namespace

TEST(ArtCompiled, ReadsBackAsItsJsonFiles) {
    const fs::path shipped = fs::path(ZIBOU_SOURCE_DIR) / "assets" / "art";
    for (const fs::path& root : {fixtureFolder("art_compiled_roundtrip"), shipped}) {
        SCOPED_TRACE(root.filename().string());
        eng::ArtLibrary json;
        std::vector<eng::Problem> jsonProblems;
        json.loadFolder(root.string(), jsonProblems);
        const fs::path compiled = fs::path(ZIBOU_BINARY_DIR) / "art_compiled_roundtrip.bin";
        writeFile(compiled, eng::compileArt(json.sources(), jsonProblems, json.symbols()));
        const eng::ArtLibrary lib = expectCompiledReadsAs(root, compiled, json, jsonProblems);
        EXPECT_EQ(lib.root(), root.string()) << "drawings are still read from the art folder";
    }
}

TEST(ArtCompiled, GivesWayToJsonFilesItWasNotMadeFrom) {
    struct Case {
        const char* change;
        std::function<void(const fs::path&)> apply;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"an edited file", [](const fs::path& r) { writeFile(r / "sub/b.json", R"({"symbols": {"Part": {"frames": 7}}})"); },
         "sub/b.json differs"},
        {"a new file", [](const fs::path& r) { writeFile(r / "c.json", R"({"symbols": {"New": {}}})"); }, "c.json is new"},
        {"a removed file", [](const fs::path& r) { fs::remove(r / "sub/b.json"); }, "sub/b.json is gone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const fs::path root = fixtureFolder("art_compiled_stale");
        const fs::path compiled = root / "compiled.bin";  // not a .json file, so not a source
        // Compiled before the change is applied; the other order would give a set that matches its
        // files.
        writeFile(compiled, compileFolder(root));
        c.apply(root);
        eng::ArtLibrary lib;
        std::vector<eng::Problem> problems;
        lib.loadFolder(root.string(), problems, compiled.string());
        EXPECT_FALSE(lib.loadedCompiled());
        ASSERT_FALSE(problems.empty());
        // The refusal is reported ahead of the JSON files' own problems, under the compiled file's
        // path; the last comparison below relies on that by skipping the first entry.
        EXPECT_EQ(problems[0].file, compiled.string());
        EXPECT_NE(problems[0].message.find(c.says), std::string::npos) << problems[0].message;
        eng::ArtLibrary json;
        std::vector<eng::Problem> jsonProblems;
        // A fresh load after the change, since the expected symbols are those of the edited folder
        // and not the ones that were compiled.
        json.loadFolder(root.string(), jsonProblems);
        EXPECT_EQ(difference(json.symbols(), lib.symbols()), "") << "the JSON files as they are now";
        EXPECT_EQ(problemsText(std::vector<eng::Problem>(problems.begin() + 1, problems.end())), problemsText(jsonProblems));
    }
}

TEST(ArtCompiled, StandsAloneWhereNoJsonFileIsLeft) {
    const fs::path root = fixtureFolder("art_compiled_alone");
    eng::ArtLibrary json;
    std::vector<eng::Problem> jsonProblems;
    json.loadFolder(root.string(), jsonProblems);
    const fs::path compiled = root / "compiled.bin";
    writeFile(compiled, eng::compileArt(json.sources(), jsonProblems, json.symbols()));
    // Both sources go after compiling, so there is nothing left to compare the set with and it has
    // to be accepted. The json library keeps its symbols in memory as the expected result.
    fs::remove(root / "a.json");
    fs::remove(root / "sub/b.json");
    expectCompiledReadsAs(root, compiled, json, jsonProblems);
}

TEST(ArtCompiled, DamagedFilesAreRefusedWhole) {
    const fs::path root = fixtureFolder("art_compiled_damaged");
    const std::string good = compileFolder(root);
    eng::CompiledArt art;
    std::string why;
    // Besides proving the file good, this fills art with symbols, so the emptiness test in the
    // loop shows that a refused read clears what was there before.
    ASSERT_TRUE(eng::readCompiledArt(good, art, why)) << why;

    // Every cut and every changed byte of a whole file: the header's length and hash see them all.
    for (std::size_t n = 0; n < good.size(); ++n) {
        EXPECT_FALSE(eng::readCompiledArt(std::string_view(good).substr(0, n), art, why)) << "cut at " << n;
        std::string flipped = good;
        // Flipping one bit makes the byte differ whatever its value was.
        flipped[n] = static_cast<char>(flipped[n] ^ 0x10);
        EXPECT_FALSE(eng::readCompiledArt(flipped, art, why)) << "byte " << n;
        EXPECT_TRUE(art.symbols.empty());
    }
    // A body cut anywhere and sealed again as if it were whole: the reader itself must see it ends early.
    const std::string body = good.substr(32);
    // Sealing gives the shortened body a matching header, so length and hash pass and the checks
    // of the body reader are what is tested.
    for (std::size_t n = 0; n < body.size(); ++n)
        EXPECT_FALSE(eng::readCompiledArt(eng::sealCompiledArt(body.substr(0, n)), art, why)) << "body cut at " << n;
    // The opposite fault: one byte too many under a matching header. The body must be used up
    // exactly.
    EXPECT_FALSE(eng::readCompiledArt(eng::sealCompiledArt(body + '\0'), art, why));
    EXPECT_NE(why.find("after its last symbol"), std::string::npos) << why;
    std::string otherVersion = good;
    otherVersion[8] = 2;
    EXPECT_FALSE(eng::readCompiledArt(otherVersion, art, why));
    EXPECT_NE(why.find("version"), std::string::npos) << why;

    // Sealed bodies whose symbols break a bound that the JSON reader enforces.
    struct Case {
        const char* what;
        std::function<void(eng::Symbol&)> damage;
    };
    // All are applied to Full. It has 30 frames, so a label at 31 lies past the end. Its first
    // layer starts at frame 2, so an end of 1 comes too early, and a second key at 2 equals the
    // first, which shows that key frames must strictly increase. A circle keeps its radius in w.
    // Colour 0x1000000 is one above 0xFFFFFF, the largest 24-bit value. Layer 1 placing Full
    // instead of Part makes a cycle of one.
    const std::vector<Case> cases = {
        {"no frames", [](eng::Symbol& s) { s.frames = 0; }},
        {"too many frames", [](eng::Symbol& s) { s.frames = eng::artlimits::kMaxFrames + 1; }},
        {"a label past the end", [](eng::Symbol& s) { s.labels.back().second = 31; }},
        {"labels out of order", [](eng::Symbol& s) { std::swap(s.labels.front(), s.labels.back()); }},
        {"a stop past the end", [](eng::Symbol& s) { s.stopAt.resize(40, 1); }},
        {"a layer without keys", [](eng::Symbol& s) { s.layers[0].keys.clear(); }},
        {"keys out of order", [](eng::Symbol& s) { s.layers[0].keys[1].frame = 2; }},
        {"a layer ending before it starts", [](eng::Symbol& s) { s.layers[0].to = 1; }},
        {"a position not a number", [](eng::Symbol& s) { s.layers[0].keys[0].x = std::nanf(""); }},
        {"a scale out of bounds", [](eng::Symbol& s) { s.layers[0].keys[0].sx = 1e6f; }},
        {"an alpha above one", [](eng::Symbol& s) { s.layers[0].keys[0].a = 1.5f; }},
        {"a hit radius below zero", [](eng::Symbol& s) { s.hit->w = -1; }},
        {"an unknown layer kind", [](eng::Symbol& s) { s.layers[0].kind = static_cast<eng::LayerKind>(7); }},
        {"a text size of zero", [](eng::Symbol& s) { s.layers[2].text.size = 0; }},
        {"a colour out of range", [](eng::Symbol& s) { s.layers[2].text.color = 0x1000000; }},
        {"a name too long", [](eng::Symbol& s) { s.layers[1].name.assign(eng::artlimits::kMaxName + 1, 'n'); }},
        {"a symbol placing itself", [](eng::Symbol& s) { s.layers[1].symbol = "Full"; }},
    };
    eng::ArtLibrary lib;
    std::vector<eng::Problem> problems;
    lib.loadFolder(root.string(), problems);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Decoded anew for each case, so damage doesn't pile up and a refusal can be put down to
        // the one change.
        eng::CompiledArt base;
        ASSERT_TRUE(eng::readCompiledArt(good, base, why));
        c.damage(*base.symbols.at("Full"));
        // The damaged set is written out under a header that matches it, so the refusal has to
        // come from the checks on the symbols.
        EXPECT_FALSE(eng::readCompiledArt(eng::compileArt(base.sources, base.problems, base.symbols), art, why));
        EXPECT_FALSE(why.empty());
    }

    // In a folder: the damaged file is named and the JSON files are read instead.
    const fs::path compiled = fs::path(ZIBOU_BINARY_DIR) / "art_compiled_damaged.bin";
    writeFile(compiled, good.substr(0, good.size() / 2));
    eng::ArtLibrary fallback;
    // Clears what the earlier load reported, so that problems[0] belongs to this one.
    problems.clear();
    fallback.loadFolder(root.string(), problems, compiled.string());
    EXPECT_FALSE(fallback.loadedCompiled());
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0].file, compiled.string());
    EXPECT_NE(problems[0].message.find("damaged"), std::string::npos) << problems[0].message;
    // Present although the compiled file was refused, so it came from a.json.
    EXPECT_NE(fallback.find("Full"), nullptr);
}

// The art loader never throws: each fault is reported with its file and symbol, a faulty symbol is
// left out whole, and the rest of the set loads.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/Art.h"
#include "engine/Clip.h"
#include "engine/Engine.h"
#include "platform/SvgRaster.h"

namespace {

// Every document is loaded under the name t.json, which the tests then expect in each problem's
// file. The problems come back in a fresh vector, while the symbols that loaded stay in lib.
std::vector<eng::Problem> load(const std::string& text, eng::ArtLibrary& lib) {
    std::vector<eng::Problem> p;
    lib.loadText(text, "t.json", p);
    return p;
}

// Callers pass only the members, such as "A": {...}, separated by commas; the braces of the
// symbols object and of the document are added here.
std::string doc(const std::string& symbols) { return R"({"symbols": {)" + symbols + "}}"; }

// S00 places S01, which places S02, and so on down to S(n-1).
std::string chain(int n) {
    std::string out;
    char name[8];
    for (int i = 0; i < n; ++i) {
        std::snprintf(name, sizeof name, "S%02d", i);
        // The symbol's own name has to be appended before the buffer is reused below for the name
        // of the symbol it places.
        out += std::string(i ? "," : "") + "\"" + name + "\": {";
        // The last symbol gets an empty body, so the chain ends there. For n = 2 the members are
        // "S00": {"layers": [{"symbol": "S01"}]},"S01": {}.
        if (i + 1 < n) {
            std::snprintf(name, sizeof name, "S%02d", i + 1);
            out += R"("layers": [{"symbol": ")" + std::string(name) + "\"}]";
        }
        out += "}";
    }
    return doc(out);
}

// The range is half open. chainNames(8, 40) gives S08 to S39, 32 names: what should remain of a
// chain of 40 once the eight symbols at its top are left out for reaching too deep.
std::set<std::string> chainNames(int from, int to) {
    std::set<std::string> out;
    char name[8];
    for (int i = from; i < to; ++i) {
        std::snprintf(name, sizeof name, "S%02d", i);
        out.insert(name);
    }
    return out;
}

// Label Li sits on frame i and the symbol has n frames, so each label is in range and only their
// number can be at fault.
std::string manyLabels(int n) {
    std::string labels;
    for (int i = 1; i <= n; ++i) labels += (i > 1 ? ",\"L" : "\"L") + std::to_string(i) + "\": " + std::to_string(i);
    return doc(R"("A": {"frames": )" + std::to_string(n) + R"(, "labels": {)" + labels + "}}");
}

// B is never defined, which does not disturb the count being tested: a missing symbol is reported
// separately, by checkReferences.
std::string manyLayers(int n) {
    std::string layers;
    for (int i = 0; i < n; ++i) layers += std::string(i ? "," : "") + R"({"symbol": "B"})";
    return doc(R"("A": {"layers": [)" + layers + "]}");
}

// This stops inside the open viewBox quote. Whatever is appended must supply the four numbers,
// close the quote and then close the tag, which also lets a case add further attributes or damage
// the numbers themselves.
const char* kSvgHead = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")";

std::string repeat(const std::string& part, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += part;
    return out;
}

}  // namespace

// Each case loads one document into a new engine and checks two things: that some problem names
// the expected symbol with the expected words, and that exactly the expected symbols remain. A
// refused drawing differs from a faulty symbol in that the symbol placing it is kept.
TEST(ArtLoader, DamagedDocumentsAreReportedAndTheirSymbolsLeftOut) {
    struct Case {
        std::string json;
        std::string symbol;          // the symbol the problem names, "" for the whole file
        std::string fragment;        // part of the problem's message
        std::set<std::string> kept;  // the symbols that load
        std::map<std::string, std::string> svgs = {};
    };
    // The path d.svg must match the key under which the cases below supply their drawing.
    const std::string drawing = R"("A": {"layers": [{"svg": "d.svg"}]})";
    // Several numbers sit just past a bound. 2147483648 is one more than a 32-bit int holds, and
    // 4294967297 would wrap to the valid frame 1 if it were cut to 32 bits. The path has 2 numbers
    // after M and 2 in each of 4000 repeats, 8002 in all or 4001 points; the polygon reaches the
    // same with 4001 pairs. The element case has the svg, one g and 2500 pairs, 5002 elements. The
    // UTF-16 text carries an explicit length of 14 because it contains zero bytes.
    const std::vector<Case> cases = {
        // the document as a whole
        {"not json", "", "not valid JSON", {}},
        {R"({"nothing": 1})", "", "symbols", {}},
        {R"([1, 2])", "", "symbols", {}},
        {doc(R"("A": {"x": )" + std::string(40, '[') + std::string(40, ']') + "}"), "", "nest deeper", {}},
        {doc(R"("A": {"class": ")" + std::string(5u << 20, 'x') + "\"}"), "", "larger than", {}},
        // the fields of a symbol and of its layers
        {doc(R"("A": {"frames": 3, "labels": {"L": 9}}, "Ok": {})"), "A", "label 'L'", {"Ok"}},
        {doc(R"("A": {"labels": {"L": 2147483648}})"), "A", "label 'L'", {}},
        {doc(R"("A": {"frames": 3, "stops": [0]})"), "A", "stop frame", {}},
        {doc(R"("A": {"stops": [4294967297]})"), "A", "stop frame", {}},
        {doc(R"("A": {"layers": [{"svg": "a.svg", "symbol": "B"}]})"), "A", "exactly one", {}},
        {doc(R"("A": {"frames": 5, "layers": [{"symbol": "B", "from": 4, "to": 9}]})"), "A", "'to' is 9", {}},
        {doc(R"("A": {"frames": 5, "layers": [{"symbol": "B", "from": 4, "to": 2}]})"), "A", "spans frames", {}},
        {doc(R"("A": {"frames": 5, "layers": [{"symbol": "B", "keys": [{"f": 3}, {"f": 2}]}]})"), "A", "increasing", {}},
        {doc(R"("A": {"layers": [{"symbol": "B", "keys": [{"f": 1, "ease": "wobbly"}]}]})"), "A", "ease", {}},
        {doc(R"("A": {"hit": {"square": 3}})"), "A", "hit", {}},
        {doc(R"("A": {"hit": {"rect": [0, "a", 10, 10]}}, "Ok": {})"), "A", "hit rect [1]", {"Ok"}},
        {doc(R"("A": {"hit": {"circle": [0, 0, null]}})"), "A", "hit circle [2]", {}},
        {doc(R"("A": {"hit": {"rect": [0, 0, -5, 10]}})"), "A", "hit rect [2]", {}},
        {doc(R"("A": {"layers": [{"text": {"color": "red"}}]})"), "A", "colour", {}},
        {doc(R"("A": {"frames": 1000000000})"), "A", "'frames' is 1000000000", {}},
        {doc(R"("A": {"frames": 2.5})"), "A", "'frames'", {}},
        {doc(R"("A": {"frames": "many"})"), "A", "not a number", {}},
        {doc(R"("A": {"layers": [{"symbol": "B", "keys": [{"f": 3000000000}]}]})"), "A", "'f' is 3000000000", {}},
        {doc(R"("A": {"layers": [{"symbol": "B", "keys": [{"x": 1e39}]}]})"), "A", "'x'", {}},
        {doc(R"("A": {"layers": [{"symbol": "B", "keys": [{"sx": 5000}]}]})"), "A", "'sx'", {}},
        {doc(R"("A": {"layers": [{"symbol": "B", "keys": [{"a": 2}]}]})"), "A", "'a'", {}},
        {doc(R"("A": {"layers": [{"symbol": "B", "keys": [{"v": 1}]}]})"), "A", "'v'", {}},
        {doc(R"("A": {"layers": [{"text": {"size": 1e10}}]})"), "A", "'size'", {}},
        {doc(R"("A": {"layers": [{"text": {"outline": -1}}]})"), "A", "'outline'", {}},
        {doc(R"("A": {"layers": [{"text": {"bold": "yes"}}]})"), "A", "'bold'", {}},
        {doc(R"("A": {"layers": [{"text": {"literal": ")" + std::string(5000, 'x') + "\"}}]}"), "A", "'literal'", {}},
        {doc(R"("A": {"layers": [{"symbol": "B", "name": 5}]})"), "A", "'name' is not a text", {}},
        {doc(R"("A": {"layers": [{"symbol": "B", "name": ")" + std::string(300, 'n') + "\"}]}"), "A", "'name'", {}},
        {doc(R"("A": {"class": 3})"), "A", "'class'", {}},
        {manyLabels(300), "A", "labels", {}},
        {manyLayers(1025), "A", "'layers' holds 1025", {}},
        // symbols placing each other: the offenders are left out, whoever places them stays
        {doc(R"("A": {"layers": [{"symbol": "A"}]}, "Ok": {"layers": [{"symbol": "A"}]})"), "A", "places itself", {"Ok"}},
        {doc(R"("A": {"layers": [{"symbol": "B"}]}, "B": {"layers": [{"symbol": "C"}]},
                "C": {"layers": [{"symbol": "A"}]}, "Ok": {"layers": [{"symbol": "B"}]})"),
         "B", "places itself through", {"Ok"}},
        {chain(40), "S00", "40 deep", chainNames(8, 40)},
        // drawings: refused, and named with the symbol that places them; the symbol itself stays
        {doc(drawing), "A", "60000", {"A"}, {{"d.svg", kSvgHead + std::string(R"(0 0 60000 10"/>)")}}},
        {doc(drawing), "A", "viewBox", {"A"}, {{"d.svg", kSvgHead + std::string(R"(0 0 10 1e30"/>)")}}},
        {doc(drawing), "A", "not a readable SVG", {"A"}, {{"d.svg", kSvgHead + std::string(R"(0 0 10 10"><g></svg>)")}}},
        {doc(drawing), "A", "not an SVG", {"A"}, {{"d.svg", R"(<html viewBox="0 0 10 10"/>)"}}},
        {doc(drawing), "A", "larger than", {"A"}, {{"d.svg", kSvgHead + std::string(R"(0 0 10 10">)") +
                                                              std::string(5u << 20, ' ') + "</svg>"}}},
        // too many points or elements to rasterise in time, though well under the byte bound
        {doc(drawing), "A", "4001 points", {"A"}, {{"d.svg", kSvgHead + std::string(R"(0 0 10 10"><path d="M0 0)") +
                                                               repeat("L1-1", 4000) + R"("/></svg>)"}}},
        {doc(drawing), "A", "4001 points", {"A"}, {{"d.svg", kSvgHead + std::string(R"(0 0 10 10"><polygon points=")") +
                                                               repeat(".5.5", 4001) + R"("/></svg>)"}}},
        {doc(drawing), "A", "more than 5000 elements", {"A"}, {{"d.svg", kSvgHead + std::string(R"(0 0 10 10"><g>)") +
                                                                          repeat("<g><rect/></g>", 2500) + "</g></svg>"}}},
        // what the rasteriser would read otherwise than the game: a picture of another size, or its
        // own reader going wrong
        {doc(drawing), "A", "UTF-8", {"A"}, {{"d.svg", std::string("\xff\xfe<\0s\0v\0g\0/\0>\0", 14)}}},
        {doc(drawing), "A", "not an SVG", {"A"}, {{"d.svg", R"(<svg:svg xmlns:svg="x" viewBox="0 0 10 10"/>)"}}},
        {doc(drawing), "A", "proportions", {"A"}, {{"d.svg", kSvgHead + std::string(R"(0 0 2 424" width="24" height="24"/>)")}}},
        {doc(drawing), "A", "proportions", {"A"}, {{"d.svg", kSvgHead + std::string(R"(0 0 4 24" width="24"/>)")}}},
        {doc(drawing), "A", "height is not a size", {"A"}, {{"d.svg", kSvgHead + std::string(R"(0 0 4 24" height="-3"/>)")}}},
        {doc(drawing), "A", "svg element inside", {"A"}, {{"d.svg", kSvgHead + std::string(R"(0 0 10 10"><svg viewBox="0 0 1 9"/></svg>)")}}},
        {doc(drawing), "A", "gradientTransform", {"A"}, {{"d.svg", kSvgHead + std::string(R"d(0 0 10 10"><linearGradient id="g" gradientTransform="scale(0)"/></svg>)d")}}},
        {doc(drawing), "A", "href", {"A"}, {{"d.svg", kSvgHead + std::string(R"(0 0 10 10"><linearGradient id="g" xlink:href="#g"/></svg>)")}}},
        {doc(drawing), "A", "positive radius", {"A"}, {{"d.svg", kSvgHead + std::string(R"(0 0 10 10"><radialGradient id="g" r="-1"/></svg>)")}}},
        {doc(drawing), "A", "viewBox", {"A"}, {{"d.svg", kSvgHead + std::string(R"(,0 0 10 10"/>)")}}},
        {doc(drawing), "A", "viewBox", {"A"}, {{"d.svg", kSvgHead + std::string(R"(0 0 10 1.)") + std::string(40, '0') + "\"/>"}}},
    };
    for (const Case& c : cases) {
        // Some documents are over 5 MiB, so failure messages quote only the first 160 characters.
        const std::string shown = c.json.substr(0, 160);
        // A new engine for each case is needed because most cases define A, and defining a symbol
        // twice in one library is itself reported as a problem.
        eng::Engine e;
        // Drawings are handed over from memory under their path. addSvg is given no problem list
        // here, so what is wrong with a drawing has to reach p through the calls that follow.
        for (auto& [path, text] : c.svgs) e.art().addSvg(path, text);
        auto p = load(c.json, e.art());
        // With no names given as known, placing the undefined B is reported as well. Cases may
        // therefore yield more problems than the one they are about.
        e.art().checkReferences({}, p);
        bool named = false;
        for (const eng::Problem& q : p) {
            EXPECT_EQ(q.file, "t.json") << q.message.substr(0, 160);
            // Symbol and fragment must match in the same problem, but that problem may stand
            // anywhere in the list.
            named = named || (q.symbol == c.symbol && q.message.find(c.fragment) != std::string::npos);
        }
        EXPECT_TRUE(named) << shown << "\nfirst problem: " << (p.empty() ? "none" : p[0].message.substr(0, 160));
        std::set<std::string> kept;
        for (auto& [name, s] : e.art().symbols()) kept.insert(name);
        // Comparing whole sets catches both a faulty symbol that stayed and a good one that was
        // dropped along with it.
        EXPECT_EQ(kept, c.kept) << shown;
        // What stays can be built, all the way down, without running away.
        for (const std::string& name : kept) EXPECT_NE(e.create(name), nullptr) << name;
    }
}

TEST(ArtLoader, ReferencesToMissingDrawingsAndSymbolsAreReported) {
    eng::ArtLibrary lib;
    auto p = load(R"({"symbols": {"A": {"layers": [{"svg": "nowhere.svg"}, {"symbol": "Ghost", "name": "g"},
                                                   {"symbol": "Known"}]},
                                  "A2": {}}})", lib);
    // Loading alone does not complain about nowhere.svg or Ghost; references are looked at only
    // when checkReferences is called.
    EXPECT_TRUE(p.empty());
    // This load returns its own vector, so its problem is not added to p and the count of two
    // below stays exact.
    EXPECT_FALSE(load(R"({"symbols": {"A": {}}})", lib).empty()) << "a second definition is an error";
    // Known has no symbol in the library, and being listed here is enough for it to pass. The two
    // problems left come in the order of the layers, the drawing before Ghost.
    lib.checkReferences({"Known"}, p);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NE(p[0].message.find("nowhere.svg"), std::string::npos);
    EXPECT_NE(p[1].message.find("Ghost"), std::string::npos);
}

// Frame 6 is halfway from key 1 to key 11, (6 - 1) / (11 - 1) = 0.5, so x is 50. The "hold" on the
// second key does not freeze the way towards it: an ease governs the stretch that starts at its
// own key.
TEST(ArtLoader, KeyframesInterpolateWithTheirEase) {
    eng::ArtLibrary lib;
    load(R"({"symbols": {"A": {"frames": 11, "layers": [{"symbol": "B",
        "keys": [{"f": 1, "x": 0, "a": 1}, {"f": 11, "x": 100, "ease": "hold"}]}]}}})", lib);
    const eng::Layer& L = lib.find("A")->layers[0];
    EXPECT_FLOAT_EQ(L.sample(6).x, 50);
    EXPECT_FLOAT_EQ(L.sample(11).x, 100);
    EXPECT_FLOAT_EQ(L.sample(6).a, 1) << "a value left out keeps the previous key's";
    eng::Rect vb;
    ASSERT_TRUE(eng::parseViewBox(R"(<svg viewBox="-50 -25 100 50"/>)", vb));
    EXPECT_FLOAT_EQ(vb.x, -50);
    EXPECT_FLOAT_EQ(vb.w, 100);
    // An XML declaration may come before the svg tag, and the numbers may be separated by commas,
    // spaces or both, with an exponent or a plus sign: 1.5e2 is read as 150.
    ASSERT_TRUE(eng::parseViewBox(R"(<?xml version="1.0"?><svg viewBox="0,0, 1.5e2 +20"/>)", vb));
    EXPECT_FLOAT_EQ(vb.w, 150);
    EXPECT_FLOAT_EQ(vb.h, 20);
    EXPECT_FALSE(eng::parseViewBox("<svg width=\"3\"/>", vb));
}

TEST(ArtLoader, DrawingPointsAreCountedAsAReaderSplitsThem) {
    // Numbers need no separator between them: a minus sign or a second decimal point starts a new
    // one, so "M.5.5.5" holds three. The minus of an exponent does not, so "m1.5e-3 2E+2" holds
    // two.
    const std::vector<std::pair<const char*, std::size_t>> cases = {
        {"M 10,20 L 30 40", 4}, {"M1-2-3-4", 4}, {"M.5.5.5", 3}, {"m1.5e-3 2E+2", 2}, {"-.5-.5", 2}, {"Z", 0}, {"", 0},
    };
    for (const auto& [list, numbers] : cases) EXPECT_EQ(eng::countSvgNumbers(list), numbers) << list;
    // At the bound a drawing is still read, in any nesting.
    eng::Rect vb;
    // M0 0 gives 2 numbers and the 3999 repeats give 7998, so 8000 numbers or 4000 points, one
    // point fewer than the paths refused above.
    const std::string full = R"(<svg viewBox="0 0 10 10"><g><path d="M0 0)" + repeat(" 1 1", 3999) + R"("/></g><g/></svg>)";
    EXPECT_TRUE(eng::parseViewBox(full, vb));
}

TEST(ArtLoader, TheRasteriserGetsTheDrawingAsTheGameReadIt) {
    // Its reader ends a tag at any '>' and takes the last of two attributes of a name; the game reads
    // the first, so that is the one it hands on, with every value escaped.
    eng::Rect vb;
    std::string canonical;
    ASSERT_TRUE(eng::parseViewBox(R"(<?xml version="1.0"?><!-- a note --><svg viewBox="0 0 10 10" id="a>b" )"
                                  R"(viewBox="0 0 99 1"><g><rect width="2"/>x &amp; y</g></svg>)",
                                  vb, nullptr, &canonical));
    // The declaration, the note and the second viewBox are gone. The bare > in the id is escaped,
    // and the &amp; that was decoded on reading is escaped again.
    EXPECT_EQ(canonical, R"(<svg viewBox="0 0 10 10" id="a&gt;b"><g><rect width="2"/>x &amp; y</g></svg>)");
    EXPECT_FLOAT_EQ(vb.w, 10);
    eng::Engine e;
    const eng::SvgInfo* svg = e.art().addSvg("d.svg", kSvgHead + std::string(R"(0 0 10 10" width="10" height="10"/>)"));
    ASSERT_NE(svg, nullptr);
    EXPECT_EQ(svg->text.find("<?xml"), std::string::npos);
    // rfind with position 0 can match only at the very start, so this tests that the text begins
    // with the svg tag.
    EXPECT_EQ(svg->text.rfind("<svg ", 0), 0u) << svg->text;
}

TEST(ArtLoader, RasterSizeStaysInsideItsBound) {
    struct Case {
        eng::Rect viewBox;
        float scale;
        int w, h;
    };
    const float nan = std::nanf("");
    // Sizes round up, and a side over 4096 shrinks both sides by one factor. 1024 x 3268 at 1.5
    // would be 1536 x 4902; the height is held to 4096, a factor of about 1.2534, and the width
    // becomes 1283.5, rounded up to 1284. A huge but finite scale is held to the bound in the same
    // way, while zero, infinity or a NaN gives 0 x 0, meaning nothing to draw.
    const std::vector<Case> cases = {
        {{0, 0, 100, 50}, 2, 200, 100},
        {{0, 0, 101, 1}, 0.5f, 51, 1},            // rounded up, never below one pixel
        {{0, 0, 1024, 3268}, 1.5f, 1284, 4096},   // the tallest shipped drawing on a large screen
        {{0, 0, 60000, 10}, 1, 4096, 1},
        {{0, 0, 100, 100}, 1e30f, 4096, 4096},
        {{0, 0, 100, 100}, 0, 0, 0},
        {{0, 0, 100, 100}, nan, 0, 0},
        {{0, 0, 100, 100}, INFINITY, 0, 0},
        {{0, 0, nan, 100}, 1, 0, 0},
    };
    for (const Case& c : cases) {
        const eng::RasterSize s = eng::rasterSize(c.viewBox, c.scale);
        EXPECT_EQ(s.w, c.w) << c.viewBox.w << " x " << c.viewBox.h << " at " << c.scale;
        EXPECT_EQ(s.h, c.h) << c.viewBox.w << " x " << c.viewBox.h << " at " << c.scale;
    }
}

TEST(ArtLoader, FaultsMetInPlayGoToTheDevelopmentLog) {
    const std::string trace = std::string(ZIBOU_BINARY_DIR) + "/art_loader_log.jsonl";
    {
        // The engine lives only in this inner block, so it is destroyed, and its trace with it,
        // before the file is read back below.
        eng::Engine e;
        ASSERT_TRUE(e.trace().open(trace));
        // The rect tag is cut off, so the drawing is refused. No problem list is passed, which
        // leaves the log as the place where the fault shows.
        e.art().addSvg("broken.svg", "<svg viewBox=\"0 0 10 10\"><rect");
        std::vector<eng::Problem> p;
        e.art().loadText(R"({"symbols": {"A": {"layers": [{"svg": "broken.svg"}, {"symbol": "Drawn"}]}}})", "t.json", p);
        e.registry().add<eng::Clip>("Drawn");  // a class of the game whose symbol the art lacks
        // Building A still succeeds although one layer's drawing was refused and the other's class
        // has no symbol; the second fault is met only here, while the child is being created.
        EXPECT_NE(e.create("A"), nullptr);
    }
    std::ifstream in(trace);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string lines = ss.str();
    EXPECT_NE(lines.find("art: broken.svg: drawing is not a readable SVG"), std::string::npos) << lines;
    EXPECT_NE(lines.find("symbole absent: Drawn"), std::string::npos) << lines;
}

TEST(ArtLoader, FolderFilesAreReadWithinTheirBound) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(ZIBOU_BINARY_DIR) / "art_loader_folder";
    // A failed ASSERT leaves the test before the removal at its end, so files from an earlier run
    // may still be here and would be loaded too.
    fs::remove_all(root);
    fs::create_directories(root / "d");
    // The stream is a temporary that closes at the end of the statement, so each file is complete
    // on disk before loadFolder reads it.
    auto write = [&](const char* name, const std::string& text) { std::ofstream(root / name, std::ios::binary) << text; };
    write("big.json", doc(R"("Big": {"class": ")" + std::string(5u << 20, 'x') + "\"}"));
    write("ok.json", doc(R"("Ok": {"layers": [{"svg": "d/good.svg"}, {"svg": "d/huge.svg"}]})"));
    write("d/good.svg", kSvgHead + std::string(R"(-5 -5 10 10"/>)"));
    write("d/huge.svg", kSvgHead + std::string(R"(0 0 10 10">)") + std::string(5u << 20, ' ') + "</svg>");
    eng::ArtLibrary lib;
    std::vector<eng::Problem> p;
    lib.loadFolder(root.string(), p);
    // Only the oversized JSON is reported so far. The oversized drawing is named by
    // checkReferences below, together with Ok, the symbol that places it.
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].file, "big.json");
    EXPECT_NE(p[0].message.find("larger than"), std::string::npos) << p[0].message;
    ASSERT_NE(lib.find("Ok"), nullptr);
    lib.checkReferences({}, p);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[1].symbol, "Ok");
    EXPECT_NE(p[1].message.find("d/huge.svg"), std::string::npos) << p[1].message;
    // Drawings are found by their path relative to the loaded folder, written with a forward slash
    // just as the layers write it.
    const eng::SvgInfo* good = lib.svg("d/good.svg");
    ASSERT_NE(good, nullptr);
    EXPECT_FLOAT_EQ(good->viewBox.x, -5);
    fs::remove_all(root);
}

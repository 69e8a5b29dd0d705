// The art loader never throws: each fault is reported with its file and symbol, and what loads stays.
#include <gtest/gtest.h>

#include "engine/Art.h"

namespace {
std::vector<eng::Problem> load(const std::string& text, eng::ArtLibrary& lib) {
    std::vector<eng::Problem> p;
    lib.loadText(text, "t.json", p);
    return p;
}
}  // namespace

TEST(ArtLoader, MalformedDocumentsAreNamedBySymbol) {
    struct Case {
        const char* json;
        const char* symbol;
        const char* fragment;
    };
    const std::vector<Case> cases = {
        {"not json", "", "not valid JSON"},
        {R"({"nothing": 1})", "", "symbols"},
        {R"({"symbols": {"A": {"frames": 3, "labels": {"L": 9}}}})", "A", "label 'L'"},
        {R"({"symbols": {"A": {"frames": 3, "stops": [0]}}})", "A", "stop frame"},
        {R"({"symbols": {"A": {"layers": [{"svg": "a.svg", "symbol": "B"}]}}})", "A", "exactly one"},
        {R"({"symbols": {"A": {"frames": 5, "layers": [{"symbol": "B", "from": 4, "to": 9}]}}})", "A", "spans frames"},
        {R"({"symbols": {"A": {"frames": 5, "layers": [{"symbol": "B", "keys": [{"f": 3}, {"f": 2}]}]}}})", "A", "increasing"},
        {R"({"symbols": {"A": {"layers": [{"symbol": "B", "keys": [{"f": 1, "ease": "wobbly"}]}]}}})", "A", "ease"},
        {R"({"symbols": {"A": {"hit": {"square": 3}}}})", "A", "hit"},
        {R"({"symbols": {"A": {"layers": [{"text": {"color": "red"}}]}}})", "A", "colour"},
    };
    for (const Case& c : cases) {
        eng::ArtLibrary lib;
        auto p = load(c.json, lib);
        ASSERT_FALSE(p.empty()) << c.json;
        EXPECT_EQ(p[0].file, "t.json");
        EXPECT_EQ(p[0].symbol, c.symbol) << c.json;
        EXPECT_NE(p[0].message.find(c.fragment), std::string::npos) << p[0].message;
    }
}

TEST(ArtLoader, ReferencesToMissingDrawingsAndSymbolsAreReported) {
    eng::ArtLibrary lib;
    auto p = load(R"({"symbols": {"A": {"layers": [{"svg": "nowhere.svg"}, {"symbol": "Ghost", "name": "g"},
                                                   {"symbol": "Known"}]},
                                  "A2": {}}})", lib);
    EXPECT_TRUE(p.empty());
    EXPECT_FALSE(load(R"({"symbols": {"A": {}}})", lib).empty()) << "a second definition is an error";
    lib.checkReferences({"Known"}, p);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NE(p[0].message.find("nowhere.svg"), std::string::npos);
    EXPECT_NE(p[1].message.find("Ghost"), std::string::npos);
}

TEST(ArtLoader, KeyframesInterpolateWithTheirEase) {
    eng::ArtLibrary lib;
    load(R"({"symbols": {"A": {"frames": 11, "layers": [{"symbol": "B",
        "keys": [{"f": 1, "x": 0, "a": 1}, {"f": 11, "x": 100, "ease": "hold"}]}]}}})", lib);
    const eng::Layer& L = lib.find("A")->layers[0];
    EXPECT_FLOAT_EQ(L.sample(6).x, 50);
    EXPECT_FLOAT_EQ(L.sample(11).x, 100);
    EXPECT_FLOAT_EQ(L.sample(6).a, 1) << "a value left out keeps the previous key's";
    eng::Rect vb;
    ASSERT_TRUE(eng::parseViewBox(R"(<svg viewBox="-50 -25 100 50">)", vb));
    EXPECT_FLOAT_EQ(vb.x, -50);
    EXPECT_FLOAT_EQ(vb.w, 100);
    EXPECT_FALSE(eng::parseViewBox("<svg width=\"3\">", vb));
}

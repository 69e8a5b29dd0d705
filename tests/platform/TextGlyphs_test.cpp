// Every text of every language drawn through the headless host: no glyph may be missing from the
// fonts it is drawn with, where a player would see an empty box. Strings mix scripts ("Zibou" in a
// Thai or Hindi sentence), which no single font covers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "HeadlessHost.h"
#include "engine/Engine.h"
#include "platform/SdlHost.h"
#include "engine/Strings.h"

namespace fs = std::filesystem;

namespace {

std::string codePoints(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        char buf[16];
        std::snprintf(buf, sizeof buf, " U+%04X", static_cast<unsigned>(c));
        out += buf;
    }
    return out;
}

struct Host : HeadlessHost {
    // Empty when the text is drawn with every glyph; otherwise what went wrong.
    std::string check(const std::string& text, int px, bool bold) {
        std::u32string missing;
        if (!host.drawText(text, px, bold, missing)) return "not drawn";
        return missing.empty() ? std::string() : "no glyph for" + codePoints(missing);
    }
};

}  // namespace

TEST(TextGlyphs, EveryStringOfEveryTableIsDrawnWithoutABox) {
    Host h;
    if (!h.ok) GTEST_SKIP() << h.err;
    const fs::path folder = fs::path(ZIBOU_SOURCE_DIR) / "assets/strings";
    int tables = 0, strings = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string code = entry.path().filename().string();
        const fs::path file = entry.path() / ("Peekwood_" + code + ".xml");
        eng::StringTable table;
        ASSERT_TRUE(table.loadFile(file.string())) << file;
        ++tables;
        std::stringstream xml;
        xml << std::ifstream(file).rdbuf();
        const std::string body = xml.str();
        const std::regex resname("resname=\"([^\"]+)\"");
        for (auto it = std::sregex_iterator(body.begin(), body.end(), resname); it != std::sregex_iterator(); ++it) {
            const std::string id = (*it)[1];
            const std::string* text = table.find(id);
            ASSERT_TRUE(text) << code << " " << id;
            ++strings;
            for (bool bold : {false, true}) EXPECT_EQ(h.check(*text, 32, bold), "") << code << " " << id << ": " << *text;
        }
    }
    EXPECT_EQ(tables, 14);
    EXPECT_GT(strings, 14 * 10);
}

TEST(TextGlyphs, EveryTextOfTheArtIsDrawnWithoutABox) {
    Host h;
    if (!h.ok) GTEST_SKIP() << h.err;
    std::vector<eng::Problem> problems;
    h.e.art().loadFolder(std::string(ZIBOU_SOURCE_DIR) + "/assets/art", problems);
    int texts = 0;
    for (const auto& [name, symbol] : h.e.art().symbols())
        for (const eng::Layer& L : symbol->layers)
            if (L.kind == eng::LayerKind::Text && !L.text.literal.empty()) {
                ++texts;
                EXPECT_EQ(h.check(L.text.literal, L.text.size, L.text.bold), "") << name << ": " << L.text.literal;
            }
    EXPECT_GT(texts, 14) << "the per-language frames hold texts of every language";
}

// The fallback at work on the strings that showed boxes: a Latin name and marks inside Thai and Hindi.
TEST(TextGlyphs, MixedScriptsTakeEachGlyphFromAFontThatHasIt) {
    Host h;
    if (!h.ok) GTEST_SKIP() << h.err;
    for (const char* text : {"หนูหา Zibou เจอแล้ว!", "เลือกด่านกันเลย...", "तुमने Zibou को ढूंढ लिया!", "Zibou 15/15 ゾウ 지부 找到了"})
        EXPECT_EQ(h.check(text, 40, false), "") << text;
    // A script the game does not write is reported, not hidden.
    EXPECT_EQ(h.check("\u0661\u0662 abc", 40, false), "no glyph for U+0661 U+0662");
}

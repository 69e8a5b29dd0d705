#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/DisplayObject.h"
#include "engine/Engine.h"
#include "drawing/TextPictures.h"

namespace {

eng::TextSpec baseSpec() {
    eng::TextSpec s;
    s.literal = "3/15";
    s.size = 30;
    s.color = 0xffcc00;
    s.width = 200;
    s.align = eng::TextAlign::Center;
    s.outline = 2;
    return s;
}

}  // namespace

TEST(TextPictures, FieldsShowingTheSameShareAPictureAndAnyChangeGivesAnother) {
    eng::Engine e;
    const eng::TextSpec spec = baseSpec();
    eng::TextField a(e, spec), b(e, spec);
    eng::TextSpec other = spec;
    other.literal = "";
    eng::TextField setByCode(e, other);
    setByCode.setText("3/15");
    const eng::TextPictureHash hash;
    for (const eng::TextField* f : {&b, &setByCode}) {
        EXPECT_EQ(eng::textPicture(a, 1.5f), eng::textPicture(*f, 1.5f));
        EXPECT_EQ(hash(eng::textPicture(a, 1.5f)), hash(eng::textPicture(*f, 1.5f)));
    }

    const std::vector<std::pair<const char*, void (*)(eng::TextSpec&)>> changes = {
        {"text", [](eng::TextSpec& s) { s.literal = "0/15"; }},
        {"colour", [](eng::TextSpec& s) { s.color = 0xffcc01; }},
        {"size", [](eng::TextSpec& s) { s.size = 31; }},
        {"box width", [](eng::TextSpec& s) { s.width = 0; }},
        {"alignment", [](eng::TextSpec& s) { s.align = eng::TextAlign::Right; }},
        {"weight", [](eng::TextSpec& s) { s.bold = true; }},
        {"outline", [](eng::TextSpec& s) { s.outline = 0; }},
    };
    for (auto& [what, change] : changes) {
        eng::TextSpec s = spec;
        change(s);
        eng::TextField c(e, s);
        EXPECT_NE(eng::textPicture(a, 1.5f), eng::textPicture(c, 1.5f)) << what;
    }
    EXPECT_NE(eng::textPicture(a, 1.5f), eng::textPicture(a, 2.0f)) << "display scale";
}

TEST(TextPictures, OutsideSizesAreClampedToWhatCanBeDrawn) {
    eng::TextSpec s = baseSpec();
    s.size = std::numeric_limits<int>::max();
    s.width = std::numeric_limits<int>::max();
    s.outline = 100000;
    const eng::TextLook huge = eng::textPicture(s, "x", 2.0f).look;
    EXPECT_EQ(huge.px, eng::kMaxTextPx);
    EXPECT_EQ(huge.wrap, eng::kMaxTextWrapPx);
    EXPECT_EQ(huge.outline, eng::kMaxTextOutlinePx);

    s = baseSpec();
    s.size = -5;
    s.width = -1;
    s.outline = -3;
    for (float scale : {1.0f, -1.0f, 0.0f, std::nanf(""), std::numeric_limits<float>::infinity()}) {
        const eng::TextLook tiny = eng::textPicture(s, "x", scale).look;
        EXPECT_EQ(tiny.px, eng::kMinTextPx) << scale;
        EXPECT_EQ(tiny.wrap, 0) << scale;
        EXPECT_EQ(tiny.outline, 0) << scale;
    }

    std::string accents;
    while (accents.size() <= eng::kMaxTextBytes) accents += "x\xc3\xa9";  // "xé" until too long
    const std::string_view cut = eng::textPicture(baseSpec(), accents, 1.0f).text;
    EXPECT_LE(cut.size(), eng::kMaxTextBytes);
    EXPECT_GT(cut.size(), eng::kMaxTextBytes - 3);
    EXPECT_NE(static_cast<unsigned char>(cut.back()), 0xc3u) << "cut inside a character";
}

TEST(TextPictures, TheCacheStaysInsideItsBoundsAndReleasesEveryPictureOnce) {
    std::vector<int> released;
    using Cache = eng::TextPictureCache<int>;
    Cache::Limits limits;
    limits.maxEntries = 3;
    limits.maxBytes = 4 * 100 * 10 * 4;  // four pictures of 100 x 10
    limits.maxIdleFrames = 10;
    const std::string texts[] = {"a", "b", "c", "d", "e"};
    auto ref = [&](int i) { return eng::textPicture(baseSpec(), texts[i], 1.0f); };
    {
        Cache cache([&](int p) { released.push_back(p); }, limits);
        for (int i = 0; i < 3; ++i) cache.insert(ref(i), i + 1, 100, 10, i);
        ASSERT_NE(cache.find(ref(0), 5), nullptr);  // "a" is now the most recent
        cache.insert(ref(3), 4, 100, 10, 6);
        EXPECT_EQ(cache.size(), 3u);
        EXPECT_EQ(released, std::vector<int>{2});  // "b" was the least recently used
        EXPECT_EQ(cache.find(ref(1), 6), nullptr);

        // One picture bigger than the byte bound pushes out all the others, never itself.
        cache.insert(ref(4), 5, 100, 100, 7);
        EXPECT_EQ(cache.size(), 1u);
        ASSERT_NE(cache.find(ref(4), 7), nullptr);
        EXPECT_EQ(cache.find(ref(4), 7)->picture, 5);

        // A text that could not be drawn is remembered without a picture and costs no bytes; the big
        // picture, now the least recent, goes to make room.
        cache.insert(ref(0), 0, 0, 0, 8);
        EXPECT_EQ(cache.bytes(), 0u);
        ASSERT_NE(cache.find(ref(0), 8), nullptr);
        EXPECT_EQ(cache.find(ref(0), 8)->picture, 0);

        cache.insert(ref(2), 6, 10, 10, 12);
        cache.dropIdle(8 + limits.maxIdleFrames);
        EXPECT_EQ(cache.size(), 2u);
        cache.dropIdle(8 + limits.maxIdleFrames + 1);
        EXPECT_EQ(cache.size(), 1u);
        EXPECT_EQ(cache.find(ref(0), 20), nullptr);

        cache.insert(ref(2), 7, 10, 10, 21);  // drawn again: the old picture goes
        EXPECT_EQ(cache.size(), 1u);
    }
    std::sort(released.begin(), released.end());
    EXPECT_EQ(released, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

namespace {
// Two fake fonts: font 0 draws ASCII and one combining accent, font 1 everything but ASCII; every
// character is 10 pixels wide.
eng::TextFonts fakeFonts() {
    eng::TextFonts f;
    f.count = 2;
    f.provides = [](int font, char32_t c) { return font == 0 ? c < 0x80 || c == 0x0301 : c >= 0x80; };
    f.width = [](int, std::string_view piece) {
        int n = 0;
        for (unsigned char b : piece) n += (b & 0xc0) != 0x80;
        return n * 10;
    };
    return f;
}

// Each line as its runs, "font:text" joined by '|'.
std::vector<std::string> shown(std::string_view text, int wrap, std::u32string* missing = nullptr) {
    std::vector<std::string> out;
    for (const eng::TextLine& line : eng::layoutText(text, fakeFonts(), wrap, missing)) {
        std::string s;
        for (const eng::TextRun& r : line.runs) {
            // Built piece by piece: GCC's Release build sees a false overlap in a chain of string sums.
            if (!s.empty()) s += '|';
            s += std::to_string(r.font);
            s += ':';
            s.append(text.substr(r.begin, r.end - r.begin));
        }
        out.push_back(s);
    }
    return out;
}
}  // namespace

TEST(TextLayout, RunsFollowFontCoverageAndLinesBreakWhereTheScriptAllows) {
    using L = std::vector<std::string>;
    struct Case {
        const char* text;
        int wrap;
        L lines;
    } cases[] = {
        // A Latin name inside Thai: three runs; the spaces stay with the run before them.
        {"หา Zibou เจอ!", 0, {"1:หา |0:Zibou |1:เจอ|0:!"}},
        // A combining mark stays with its base even where the first font would also draw it.
        {"\u00e9\u0301b", 0, {"1:\u00e9\u0301|0:b"}},
        {"ab\ncd", 0, {"0:ab", "0:cd"}},
        {"one two three", 80, {"0:one two", "0:three"}},
        // Ideographs break anywhere, but no line begins with a closing mark.
        {"日本語です。", 40, {"1:日本語で", "1:す。"}},
        // A word wider than the line alone is cut between characters.
        {"abcdefghij", 40, {"0:abcd", "0:efgh", "0:ij"}},
        {"", 40, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(shown(c.text, c.wrap), c.lines) << c.text;
}

TEST(TextLayout, ACharacterNoFontDrawsIsReportedAndAMalformedByteStillLaysOut) {
    eng::TextFonts none = fakeFonts();
    none.provides = [](int font, char32_t c) { return font == 0 && c != 'x'; };
    std::u32string missing;
    const std::string text = "ax\xff b";
    const auto lines = eng::layoutText(text, none, 0, &missing);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(missing, std::u32string{U'x'});
    EXPECT_EQ(lines[0].runs.back().end, text.size());
}

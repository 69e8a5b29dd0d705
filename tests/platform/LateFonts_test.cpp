// Fonts that arrive after the game started (the browser build fetches the CJK, Thai and Devanagari
// faces in the background): a face missing at the first text is looked for again, and the text
// engine's generation moves on when it is told, so that pictures drawn without the face are redrawn.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <string>

#include "platform/SdlText.h"

namespace fs = std::filesystem;

namespace {

// A font folder of the test's own, which holds at first only the Latin face.
struct LateFolder {
    fs::path dir = fs::temp_directory_path() / ("zibou-late-fonts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    LateFolder() {
        // The build's own fonts (under node, ZIBOU_FONTS names them and wins).
        eng::setFontFolder(std::string(ZIBOU_BINARY_DIR) + "/data/fonts");
        fs::remove_all(dir);
        fs::create_directories(dir);
        bring("Noto Sans");
    }
    ~LateFolder() {
        fs::remove_all(dir);
        eng::setFontFolder("/fonts");  // the default, which the other tests run with
    }
    // The file the game ships for the family, copied in.
    bool bring(const char* family) {
        for (bool bold : {false, true}) {
            const fs::path from = eng::shippedFontFile(family, bold).path;
            std::error_code ec;
            fs::copy_file(from, dir / from.filename(), fs::copy_options::overwrite_existing, ec);
            if (ec) return false;
        }
        return true;
    }
    eng::SdlText::FontLookup lookup() const {
        return [d = dir](const char* family, bool bold) {
            eng::FontFile f = eng::shippedFontFile(family, bold);
            f.path = (d / fs::path(f.path).filename()).string();
            return f;
        };
    }
};

std::u32string missingIn(eng::SdlText& text, const char* s) {
    eng::TextPictureRef ref;
    ref.text = s;
    ref.look.px = 32;
    std::u32string missing;
    SDL_FreeSurface(text.render(ref, 4096, &missing));
    return missing;
}

}  // namespace

TEST(LateFonts, AFaceMissingAtTheFirstTextIsTakenOnceItsFileArrives) {
    struct Case {
        const char* family;
        const char* text;
    };
    const Case cases[] = {
        {"Noto Sans CJK JP", "ゾウをさがそう"},
        {"Noto Sans CJK KR", "지부를 찾아요"},
        {"Noto Sans Thai", "หาหนูให้เจอ"},
        {"Noto Sans Devanagari", "ढूंढो"},
    };
    for (const Case& c : cases) {
        LateFolder folder;
        if (!fs::exists(eng::shippedFontFile(c.family, false).path)) GTEST_SKIP() << "no shipped fonts here";
        eng::SdlText text(folder.lookup());
        ASSERT_TRUE(text.ready());
        EXPECT_FALSE(missingIn(text, c.text).empty()) << c.family << ": drawn before its face came";
        ASSERT_TRUE(folder.bring(c.family));
        // Asked again without being told, the text finds the face now there.
        EXPECT_TRUE(missingIn(text, c.text).empty()) << c.family << ": the face that came later is not used";
    }
}

TEST(LateFonts, ToldOfNewFontsTheEngineMovesItsGenerationOnAndLooksTheFilesUpAgain) {
    LateFolder folder;
    if (!fs::exists(eng::shippedFontFile("Noto Sans CJK SC", false).path)) GTEST_SKIP() << "no shipped fonts here";
    int lookups = 0;
    const auto inner = folder.lookup();
    eng::SdlText text([&](const char* family, bool bold) {
        ++lookups;
        return inner(family, bold);
    });
    const char* chinese = "找到了";
    EXPECT_FALSE(missingIn(text, chinese).empty());
    const unsigned before = text.generation();
    const int looked = lookups;
    missingIn(text, chinese);
    EXPECT_EQ(lookups, looked) << "a file lookup is made once, not for every text";
    ASSERT_TRUE(folder.bring("Noto Sans CJK SC"));
    text.fontsChanged();
    EXPECT_NE(text.generation(), before);
    EXPECT_TRUE(missingIn(text, chinese).empty());
    EXPECT_GT(lookups, looked) << "told of new fonts, the files are looked up again";
}

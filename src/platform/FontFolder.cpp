// The fonts that come with the game: each family the text pictures ask for, in a file of the game's
// font folder, cut down at build time to the characters its texts use (tools/web/subset_fonts.py
// writes them under these names).
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/SdlText.h"

namespace eng {

namespace {

struct ShippedFont {
    const char* family;
    const char* regular;
    const char* bold;
};

constexpr ShippedFont kFonts[] = {
    {"Noto Sans", "NotoSans-Regular.ttf", "NotoSans-Bold.ttf"},
    {"Noto Sans CJK JP", "NotoSansCJKjp-Regular.otf", "NotoSansCJKjp-Bold.otf"},
    {"Noto Sans CJK KR", "NotoSansCJKkr-Regular.otf", "NotoSansCJKkr-Bold.otf"},
    {"Noto Sans CJK SC", "NotoSansCJKsc-Regular.otf", "NotoSansCJKsc-Bold.otf"},
    {"Noto Sans Thai", "NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf"},
    {"Noto Sans Devanagari", "NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf"},
};

std::string& folder() {
    static std::string f = "/fonts";  // where the browser build's data puts them
    return f;
}

}  // namespace

void setFontFolder(std::string dir) { folder() = std::move(dir); }

FontFile shippedFontFile(const char* family, bool bold) {
    FontFile out;
    if (!family) return out;
    const ShippedFont* face = &kFonts[0];  // an unknown family gets the Latin face, as fontconfig's default
    for (const ShippedFont& f : kFonts)
        if (std::strcmp(f.family, family) == 0) face = &f;
    const char* env = std::getenv("ZIBOU_FONTS");
    const std::string dir = env && *env && std::strlen(env) < 4096 ? std::string(env) : folder();
    out.path = dir + "/" + (bold ? face->bold : face->regular);
    return out;
}

}  // namespace eng

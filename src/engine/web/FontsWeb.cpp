// The browser's font lookup: no fontconfig there, so each family maps to a file that the page's data
// holds under /fonts (subset to the characters the game's texts use when the data is packed), or
// under the folder ZIBOU_FONTS names (the unit tests' run under node).
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/SdlText.h"

namespace eng {

namespace {

struct WebFont {
    const char* family;
    const char* regular;
    const char* bold;
};

// The families the text pictures ask for, in the files the web build packs.
constexpr WebFont kFonts[] = {
    {"Noto Sans", "NotoSans-Regular.ttf", "NotoSans-Bold.ttf"},
    {"Noto Sans CJK JP", "NotoSansCJKjp-Regular.otf", "NotoSansCJKjp-Bold.otf"},
    {"Noto Sans CJK KR", "NotoSansCJKkr-Regular.otf", "NotoSansCJKkr-Bold.otf"},
    {"Noto Sans CJK SC", "NotoSansCJKsc-Regular.otf", "NotoSansCJKsc-Bold.otf"},
    {"Noto Sans Thai", "NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf"},
    {"Noto Sans Devanagari", "NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf"},
};

std::string fontFolder() {
    const char* dir = std::getenv("ZIBOU_FONTS");
    return dir && *dir && std::strlen(dir) < 4096 ? dir : "/fonts";
}

}  // namespace

FontFile findFontFile(const char* family, bool bold) {
    FontFile out;
    if (!family) return out;
    const WebFont* face = &kFonts[0];  // an unknown family gets the Latin face, as fontconfig's default
    for (const WebFont& f : kFonts)
        if (std::strcmp(f.family, family) == 0) face = &f;
    out.path = fontFolder() + "/" + (bold ? face->bold : face->regular);
    return out;
}

void releaseFontLookup() {}

}  // namespace eng

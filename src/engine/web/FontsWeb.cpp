// The browser's font lookup: no fontconfig there, so each family maps to a file that the page's data
// holds under /fonts (subset to the characters the game's texts use when the data is packed).
#include <cstring>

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
    {"Noto Sans", "/fonts/NotoSans-Regular.ttf", "/fonts/NotoSans-Bold.ttf"},
    {"Noto Sans CJK JP", "/fonts/NotoSansCJKjp-Regular.otf", "/fonts/NotoSansCJKjp-Bold.otf"},
    {"Noto Sans CJK KR", "/fonts/NotoSansCJKkr-Regular.otf", "/fonts/NotoSansCJKkr-Bold.otf"},
    {"Noto Sans CJK SC", "/fonts/NotoSansCJKsc-Regular.otf", "/fonts/NotoSansCJKsc-Bold.otf"},
    {"Noto Sans Thai", "/fonts/NotoSansThai-Regular.ttf", "/fonts/NotoSansThai-Bold.ttf"},
    {"Noto Sans Devanagari", "/fonts/NotoSansDevanagari-Regular.ttf", "/fonts/NotoSansDevanagari-Bold.ttf"},
};

}  // namespace

FontFile findFontFile(const char* family, bool bold) {
    FontFile out;
    if (!family) return out;
    for (const WebFont& f : kFonts)
        if (std::strcmp(f.family, family) == 0) out.path = bold ? f.bold : f.regular;
    // An unknown family falls back to the Latin face, as fontconfig would to its default.
    if (out.path.empty()) out.path = bold ? kFonts[0].bold : kFonts[0].regular;
    return out;
}

void releaseFontLookup() {}

}  // namespace eng

// The desktop's font lookup: the fonts that come with the game first; without them (a build made
// without the font tools, a folder removed), fontconfig picks the system's file for the family, as
// every other program does.
#include <fontconfig/fontconfig.h>

#include <filesystem>

#include "platform/SdlText.h"

namespace eng {

FontFile findFontFile(const char* family, bool bold) {
    FontFile out = shippedFontFile(family, bold);
    std::error_code ec;
    if (!out.path.empty() && std::filesystem::is_regular_file(out.path, ec)) return out;
    out = {};
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (!pat) return out;
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    if (FcPattern* m = FcFontMatch(nullptr, pat, &res)) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch) out.path = reinterpret_cast<char*>(file);
        int index = 0;
        if (FcPatternGetInteger(m, FC_INDEX, 0, &index) == FcResultMatch) out.index = index;
        FcPatternDestroy(m);
    }
    FcPatternDestroy(pat);
    return out;
}

// findFontFile let fontconfig build its default configuration; this frees it with the rest.
void releaseFontLookup() { FcFini(); }

}  // namespace eng

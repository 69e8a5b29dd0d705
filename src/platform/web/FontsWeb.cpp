// The browser's font lookup: no fontconfig there, so each family is the file the page's data holds
// under /fonts, or under the folder ZIBOU_FONTS names (the unit tests' run under node).
#include "platform/SdlText.h"

namespace eng {

FontFile findFontFile(const char* family, bool bold) { return shippedFontFile(family, bold); }

void releaseFontLookup() {}

}  // namespace eng

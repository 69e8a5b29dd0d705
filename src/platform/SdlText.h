// SdlText: text fields' pictures through SDL_ttf. A text is split into runs, each drawn with the first
// face that has its glyphs (its own script's first), shaped by that face, on one baseline per line
// with an outline under every run. Where the font files are comes from the platform's font lookup.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "drawing/TextPictures.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace eng {

// A font file and the face index inside it (collections hold several).
struct FontFile {
    std::string path;
    int index = 0;
};
// The file the platform picks for a family name ("Noto Sans CJK JP") and weight; an empty path when none.
FontFile findFontFile(const char* family, bool bold);
// The game's own file of a family (src/platform/FontFolder.cpp), there or not: in the folder ZIBOU_FONTS
// names, else the one setFontFolder gave.
FontFile shippedFontFile(const char* family, bool bold);
void setFontFolder(std::string dir);
// Frees what the font lookup built, once no text is drawn any more.
void releaseFontLookup();

class SdlText {
public:
    enum class Script { Latin, Japanese, Korean, Chinese, Devanagari, Thai };
    // The font a text needs: Han characters take their Chinese, Japanese or Korean shapes from the
    // kana or hangul around them.
    static Script detectScript(const std::string& s);

    // Where a family's file is: the platform's font lookup, or a test's.
    using FontLookup = std::function<FontFile(const char* family, bool bold)>;
    explicit SdlText(FontLookup lookup = findFontFile);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    bool ready() const { return ttf_; }
    // The picture of a text as straight-alpha ARGB, or nullptr when it cannot be drawn or would be wider
    // or taller than `maxSide`. The caller frees it. `missing` gathers characters no face draws.
    SDL_Surface* render(const TextPictureRef& ref, int maxSide, std::u32string* missing = nullptr);
    // Whether some font is there to draw `text` at all; `missing` gets the characters none draws.
    bool drawable(std::string_view text, bool bold, std::u32string& missing);
    // Font files arrived (the browser build fetches some after the game started): the faces are
    // looked for again, and the generation moves on so that pictures drawn without them are redrawn.
    void fontsChanged();
    unsigned generation() const { return generation_; }

private:
    TTF_Font* font(Script sc, int px, bool bold);
    std::vector<TTF_Font*> fallbackFonts(Script first, int px, bool bold);
    void closeFonts();

    static constexpr std::size_t kMaxOpenFonts = 48;
    FontLookup lookup_;
    bool ttf_ = false;
    unsigned generation_ = 0;
    std::map<std::tuple<int, int, bool>, TTF_Font*> fonts_;
    std::map<std::pair<int, bool>, FontFile> fontFiles_;
};

}  // namespace eng

/*
 * Turns a text and its look into one ARGB surface in two stages: every run is laid out and
 * measured first, then drawn into a surface of the measured size. The text's script decides the
 * order in which faces are tried, and each run carries an index into that list. Open faces are
 * cached by script, pixel size and weight and shared between calls, so a setting changed on a face
 * must be put back. Opening faces may first empty the whole cache, so a face pointer is good only
 * until the next call that looks for fonts.
 */
#include "platform/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

namespace eng {

namespace {

// The callbacks hold `list` by reference, so the vector must outlive the result; render keeps both
// as locals. A piece that cannot be measured counts as 0 wide.
TextFonts textFonts(const std::vector<TTF_Font*>& list) {
    TextFonts tf;
    tf.count = static_cast<int>(list.size());
    tf.provides = [&list](int f, char32_t c) { return TTF_GlyphIsProvided32(list[static_cast<std::size_t>(f)], c) != 0; };
    tf.width = [&list](int f, std::string_view piece) {
        const std::string z(piece);  // the font library wants a terminated string
        int w = 0, h = 0;
        return TTF_SizeUTF8(list[static_cast<std::size_t>(f)], z.c_str(), &w, &h) == 0 ? w : 0;
    };
    return tf;
}

// Lays `src` over `dst` at (x, y), both straight-alpha ARGB: runs of different fonts and their
// outlines overlap at their edges, and a plain blit would darken or cut what lies beneath.
void blendOver(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    if (!src || !dst || SDL_LockSurface(src) != 0) return;
    if (SDL_LockSurface(dst) != 0) {
        SDL_UnlockSurface(src);
        return;
    }
    // Starts at the first source row that lands inside `dst`: with y = -3 that is row 3. Columns
    // are cut the same way, so a run reaching past an edge writes nothing outside.
    for (int sy = std::max(0, -y); sy < src->h && sy + y < dst->h; ++sy) {
        const Uint32* sp = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + sy * src->pitch);
        Uint32* dp = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + (sy + y) * dst->pitch);
        for (int sx = std::max(0, -x); sx < src->w && sx + x < dst->w; ++sx) {
            const Uint32 a = sp[sx];
            const Uint32 sa = a >> 24;
            if (sa == 0) continue;
            Uint32& b = dp[sx + x];
            const Uint32 da = b >> 24;
            // Colours are weighted by their alphas and divided by the combined alpha. White at
            // alpha 128 over opaque black gives oa = 128 + 255 * 127 / 255 = 255 and channels of
            // 255 * 128 / 255 = 128. oa is never zero, since sa is at least 1 here.
            const Uint32 oa = sa + da * (255 - sa) / 255;
            auto mix = [&](int shift) {
                const Uint32 sc = (a >> shift) & 0xff, dc = (b >> shift) & 0xff;
                return ((sc * sa + dc * da * (255 - sa) / 255) / oa) << shift;
            };
            b = (oa << 24) | mix(16) | mix(8) | mix(0);
        }
    }
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(src);
}

}  // namespace

// Devanagari or Thai decides at its first character, but the rest need the whole string, because
// Han may stand before the kana that makes the text Japanese. Hangul outranks kana, kana outranks
// Han, and an empty string counts as Latin.
SdlText::Script SdlText::detectScript(const std::string& s) {
    bool han = false, kana = false, hangul = false;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::uint32_t cp = c;
        int len = 1;
        // The length tests keep the reads inside the string; a lead byte at the very end keeps its
        // own value, below every range tested, and is stepped over alone. The bytes E3 81 82 give
        // 0x3042, which is kana.
        if (c >= 0xf0 && i + 3 < s.size()) cp = ((c & 7u) << 18) | ((s[i + 1] & 0x3fu) << 12) | ((s[i + 2] & 0x3fu) << 6) | (s[i + 3] & 0x3fu), len = 4;
        else if (c >= 0xe0 && i + 2 < s.size()) cp = ((c & 15u) << 12) | ((s[i + 1] & 0x3fu) << 6) | (s[i + 2] & 0x3fu), len = 3;
        else if (c >= 0xc0 && i + 1 < s.size()) cp = ((c & 31u) << 6) | (s[i + 1] & 0x3fu), len = 2;
        if (cp >= 0x0900 && cp <= 0x097f) return Script::Devanagari;
        if (cp >= 0x0e00 && cp <= 0x0e7f) return Script::Thai;
        if ((cp >= 0x1100 && cp <= 0x11ff) || (cp >= 0x3130 && cp <= 0x318f) || (cp >= 0xac00 && cp <= 0xd7af)) hangul = true;
        if (cp >= 0x3040 && cp <= 0x30ff) kana = true;
        if ((cp >= 0x3400 && cp <= 0x9fff) || (cp >= 0x3000 && cp <= 0x303f) || (cp >= 0xff00 && cp <= 0xffef)) han = true;
        i += static_cast<std::size_t>(len);
    }
    if (hangul) return Script::Korean;
    if (kana) return Script::Japanese;
    if (han) return Script::Chinese;
    return Script::Latin;
}

SdlText::SdlText(FontLookup lookup) : lookup_(std::move(lookup)), ttf_(TTF_Init() == 0) {}

// Faces must be closed while the font library still runs, so before TTF_Quit, which pairs only a
// TTF_Init that succeeded.
SdlText::~SdlText() {
    closeFonts();
    if (ttf_) TTF_Quit();
    releaseFontLookup();
}

void SdlText::closeFonts() {
    for (auto& [_, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
}

TTF_Font* SdlText::font(Script sc, int px, bool bold) {
    auto key = std::make_tuple(static_cast<int>(sc), px, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // Every window size brings its own pixel sizes; the faces of old sizes are let go.
    if (fonts_.size() >= kMaxOpenFonts) {
        closeFonts();
    }
    auto fk = std::make_pair(static_cast<int>(sc), bold);
    // The lookup's answer is remembered even when its path is empty, so a missing family is not
    // searched for at each call; fontsChanged forgets it.
    if (!fontFiles_.count(fk)) {
        const char* fam = sc == Script::Japanese     ? "Noto Sans CJK JP"
                          : sc == Script::Korean     ? "Noto Sans CJK KR"
                          : sc == Script::Chinese    ? "Noto Sans CJK SC"
                          : sc == Script::Thai       ? "Noto Sans Thai"
                          : sc == Script::Devanagari ? "Noto Sans Devanagari"
                                                     : "Noto Sans";
        fontFiles_[fk] = lookup_(fam, bold);
    }
    const auto& ff = fontFiles_[fk];
    TTF_Font* f = ff.path.empty() ? nullptr : TTF_OpenFontIndex(ff.path.c_str(), px, ff.index);
    if (f && sc == Script::Thai) TTF_SetFontScriptName(f, "Thai");
    if (f && sc == Script::Devanagari) TTF_SetFontScriptName(f, "Deva");
    // A face that could not be opened is not remembered: its file may come later.
    if (f) fonts_[key] = f;
    return f;
}

// The fonts a text looks for its glyphs in: its own script's first, so that Han characters take the
// shapes of the kana or hangul around them, then every other. Faces that could not be opened are
// left out.
std::vector<TTF_Font*> SdlText::fallbackFonts(Script first, int px, bool bold) {
    constexpr Script kAll[] = {Script::Latin, Script::Devanagari, Script::Thai, Script::Japanese, Script::Korean, Script::Chinese};
    // Room for the whole list first, so that letting old sizes go never frees a face already taken.
    if (fonts_.size() + std::size(kAll) >= kMaxOpenFonts) {
        // With 41 faces open, six more pass the test, and font sees at most 46 before the last is
        // opened, short of its own limit. From 42 on, the cache is emptied here, while `out` holds
        // nothing yet.
        closeFonts();
    }
    std::vector<TTF_Font*> out;
    if (TTF_Font* f = font(first, px, bold)) out.push_back(f);
    for (Script sc : kAll)
        if (sc != first)
            if (TTF_Font* f = font(sc, px, bold)) out.push_back(f);
    return out;
}

void SdlText::fontsChanged() {
    closeFonts();
    fontFiles_.clear();
    ++generation_;
}

// Renders only to learn what can be drawn: the layout fills `missing` on the way. A null picture
// need not mean that no font was found, as a text without width gives one too, so the faces are
// then asked for directly.
bool SdlText::drawable(std::string_view text, bool bold, std::u32string& missing) {
    TextPictureRef ref;
    ref.text = text;
    ref.look.px = 24;
    ref.look.bold = bold;
    SDL_Surface* s = render(ref, 8192, &missing);
    SDL_FreeSurface(s);
    return s || (ttf_ && !fallbackFonts(detectScript(std::string(text)), 24, bold).empty());
}

SDL_Surface* SdlText::render(const TextPictureRef& ref, int maxSide, std::u32string* missing) {
    if (!ttf_) return nullptr;
    const TextLook& lk = ref.look;
    const std::vector<TTF_Font*> list = fallbackFonts(detectScript(std::string(ref.text)), lk.px, lk.bold);
    if (list.empty()) return nullptr;
    const TextFonts tf = textFonts(list);
    const std::vector<TextLine> lines = layoutText(ref.text, tf, lk.wrap, missing);
    // Measured before drawing, so that a text far too long for any texture costs no pixels.
    struct Metrics {
        int w = 0, ascent = 0, height = 0;
    };
    std::vector<Metrics> m(lines.size());
    long long w = 0, h = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The first face sets the least height, so a line without runs still takes room. SDL_ttf
        // gives descents as negative numbers, hence the sign.
        int ascent = TTF_FontAscent(list[0]), descent = -TTF_FontDescent(list[0]);
        for (const TextRun& r : lines[i].runs) {
            TTF_Font* f = list[static_cast<std::size_t>(r.font)];
            m[i].w += tf.width(r.font, ref.text.substr(r.begin, r.end - r.begin));
            ascent = std::max(ascent, TTF_FontAscent(f));
            descent = std::max(descent, -TTF_FontDescent(f));
        }
        m[i].ascent = ascent;
        m[i].height = std::max(TTF_FontLineSkip(list[0]), ascent + descent);
        w = std::max<long long>(w, m[i].w);
        h += m[i].height;
    }
    w += 2LL * lk.outline;
    h += 2LL * lk.outline;
    // Gives up when no line has any width. Passing the side limits also makes the casts to int
    // below exact.
    if (w <= 2LL * lk.outline || w > maxSide || h > maxSide || w * h * 4 > static_cast<long long>(kMaxTextPictureBytes))
        return nullptr;
    // blendOver counts on this format, with alpha in the top byte. On the cleared surface da is 0,
    // so the first layer keeps its colour: sc * sa / sa.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(w), static_cast<int>(h), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    const SDL_Color fill{static_cast<Uint8>(lk.color >> 16), static_cast<Uint8>(lk.color >> 8), static_cast<Uint8>(lk.color), 255};
    const SDL_Color edge{43, 33, 64, 255};
    // The outlines of every run first, so that no outline covers the letters of the run before it.
    for (int pass = lk.outline > 0 ? 0 : 1; pass < 2; ++pass) {
        int top = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int inner = static_cast<int>(w) - 2 * lk.outline;
            int x = lk.align == TextAlign::Center ? (inner - m[i].w) / 2 : lk.align == TextAlign::Right ? inner - m[i].w : 0;
            for (const TextRun& r : lines[i].runs) {
                TTF_Font* f = list[static_cast<std::size_t>(r.font)];
                const std::string piece(ref.text.substr(r.begin, r.end - r.begin));
                // Puts every face on the line's baseline: if the line's ascent is 28, a face with
                // ascent 26 is drawn 2 pixels lower.
                const int y = top + m[i].ascent - TTF_FontAscent(f);
                if (pass == 0) TTF_SetFontOutline(f, lk.outline);
                SDL_Surface* s = TTF_RenderUTF8_Blended(f, piece.c_str(), pass == 0 ? edge : fill);
                // The face is shared through the cache, and the width taken below must be measured
                // without the outline.
                if (pass == 0) TTF_SetFontOutline(f, 0);
                if (s) {
                    // An outlined run comes out larger by the outline on each side, so the letters
                    // move in by that much to sit in its middle.
                    const int shift = pass == 0 ? 0 : lk.outline;
                    SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
                    blendOver(argb, out, x + shift, y + shift);
                    if (argb != s) SDL_FreeSurface(argb);
                    SDL_FreeSurface(s);
                }
                // Advances even when the run gave no surface, by the same width as was measured,
                // so the runs after it keep their places.
                x += tf.width(r.font, piece);
            }
            top += m[i].height;
        }
    }
    return out;
}

}  // namespace eng

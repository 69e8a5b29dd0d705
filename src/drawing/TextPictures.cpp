/*
 * Turns a text's spec and display scale into a clamped look that serves as a cache key, hashes
 * that key, and breaks text into lines of single-font runs. Layout decodes UTF-8 into characters
 * that remember their byte ranges, gives each one a font, then fills lines greedily using the
 * caller's width callback. Both the key and the runs refer to the caller's text, by view or by
 * byte offset, so that text must stay alive and unchanged while they are used.
 */
#include "drawing/TextPictures.h"

#include <cmath>

#include "engine/DisplayObject.h"

namespace eng {

namespace {

// Rounds a size to device pixels inside [lo, hi]; a size that is not a number takes the least.
int devicePixels(double v, int lo, int hi) {
    // The negated test is what catches NaN. Both bounds are checked before rounding, so a huge
    // value never reaches the conversion to int.
    if (!(v >= lo)) return lo;
    if (v >= hi) return hi;
    return static_cast<int>(std::lround(v));
}

// Steps back while the first byte to be dropped is a continuation byte. With a limit of 4096 and a
// three-byte character starting at byte 4095, byte 4096 is a continuation, so the cut moves to
// 4095 and the whole character goes.
std::string_view cutAtCharacter(std::string_view s, std::size_t max) {
    if (s.size() <= max) return s;
    std::size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xc0) == 0x80) --n;
    return s.substr(0, n);
}

}  // namespace

TextPictureRef textPicture(const TextSpec& sp, std::string_view text, float scale) {
    // A zero, negative, infinite or NaN scale counts as 1.
    const double s = scale > 0 && std::isfinite(scale) ? scale : 1.0;
    TextPictureRef r;
    r.text = cutAtCharacter(text, kMaxTextBytes);
    r.look.px = devicePixels(sp.size * s, kMinTextPx, kMaxTextPx);
    // The lower bound of 1 matters because 0 means no wrapping: a width of 100 at scale 0.001
    // becomes 1, not 0. The outline below is kept from vanishing in the same way.
    r.look.wrap = sp.width > 0 ? devicePixels(sp.width * s, 1, kMaxTextWrapPx) : 0;
    r.look.outline = sp.outline > 0 ? devicePixels(sp.outline * s, 1, kMaxTextOutlinePx) : 0;
    // Only the low 24 bits are kept, so colours that differ just in the top byte share a picture,
    // and the hash can pack the alignment from bit 24 up.
    r.look.color = sp.color & 0xffffffu;
    r.look.align = sp.align;
    r.look.bold = sp.bold;
    return r;
}

TextPictureRef textPicture(const TextField& tf, float scale) { return textPicture(tf.spec(), tf.text(), scale); }

std::size_t TextPictureHash::operator()(const TextPictureRef& r) const {
    std::size_t h = std::hash<std::string_view>{}(r.text);
    auto mix = [&h](std::uint64_t v) { h ^= std::hash<std::uint64_t>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    // The clamped size and wrap each fit in 16 bits, so the packed fields do not overlap.
    mix(static_cast<std::uint64_t>(r.look.px) | static_cast<std::uint64_t>(r.look.wrap) << 16 |
        static_cast<std::uint64_t>(r.look.outline) << 32);
    mix(static_cast<std::uint64_t>(r.look.color) | static_cast<std::uint64_t>(r.look.align) << 24 |
        static_cast<std::uint64_t>(r.look.bold) << 32);
    return h;
}

}  // namespace eng

namespace eng {

namespace {

struct Char {
    char32_t c;
    std::size_t begin, end;
    int font;
};

// Malformed bytes stand for themselves, one each, so that a damaged string still lays out.
std::vector<Char> decode(std::string_view s) {
    std::vector<Char> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        // A stray continuation byte or an impossible lead byte gets length 0 and is handled as
        // malformed below.
        std::size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        bool ok = len > 0 && i + len <= s.size();
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1fu) : len == 3 ? (b & 0x0fu) : (b & 0x07u);
        for (std::size_t k = 1; ok && k < len; ++k) {
            const unsigned char n = static_cast<unsigned char>(s[i + k]);
            ok = (n & 0xc0) == 0x80;
            c = (c << 6) | (n & 0x3fu);
        }
        // Only one byte is consumed, so decoding resumes at the very next one: E2 82 41 gives two
        // replacement characters and then "A".
        if (!ok) c = 0xfffd, len = 1;
        out.push_back({c, i, i + len, 0});
        i += len;
    }
    return out;
}

bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xa0; }

// Characters that belong to the one before them: combining marks of the scripts the game writes,
// joiners and variation selectors.
bool isFollower(char32_t c) {
    return (c >= 0x0300 && c <= 0x036f) || (c >= 0x0900 && c <= 0x0903) || (c >= 0x093a && c <= 0x094f) ||
           (c >= 0x0951 && c <= 0x0957) || c == 0x0962 || c == 0x0963 || c == 0x0e31 || (c >= 0x0e34 && c <= 0x0e3a) ||
           (c >= 0x0e47 && c <= 0x0e4e) || c == 0x200c || c == 0x200d || (c >= 0xfe00 && c <= 0xfe0f) ||
           (c >= 0x3099 && c <= 0x309a);
}

// Written without spaces between words: a line may break between any two of them.
bool isCjk(char32_t c) {
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff00 && c <= 0xffef) ||
           (c >= 0x20000 && c <= 0x2ffff);
}

// Closing marks that must not begin a line.
bool noBreakBefore(char32_t c) {
    return c == 0x3001 || c == 0x3002 || c == 0xff01 || c == 0xff0c || c == 0xff0e || c == 0xff1f || c == 0x30fc ||
           c == '!' || c == '?' || c == '.' || c == ',' || c == 0x2026 || c == 0x300d || c == 0x300f || c == 0xff09;
}

// The shaper draws a few characters as two others (Thai and Lao AM as NIKHAHIT and AA): a font draws
// such a character only if it has both. tools/web/subset_fonts.py keeps the same pairs.
bool providesShaped(const TextFonts& fonts, int f, char32_t c) {
    if (!fonts.provides(f, c)) return false;
    if (c == 0x0e33) return fonts.provides(f, 0x0e4d) && fonts.provides(f, 0x0e32);
    if (c == 0x0eb3) return fonts.provides(f, 0x0ecd) && fonts.provides(f, 0x0eb2);
    return true;
}

void assignFonts(std::vector<Char>& chars, const TextFonts& fonts, std::u32string* missing) {
    for (std::size_t i = 0; i < chars.size(); ++i) {
        Char& ch = chars[i];
        const bool control = ch.c < 0x20 || ch.c == 0x7f;
        // A follower keeps the previous font only if that font draws it; otherwise it goes through
        // the list like any other character and may start a new run. Spaces and control characters
        // inherit without asking, except at the start of the text, where there is nothing to
        // inherit.
        if (i > 0 && (control || isSpace(ch.c) || (isFollower(ch.c) && providesShaped(fonts, chars[i - 1].font, ch.c)))) {
            ch.font = chars[i - 1].font;
            continue;
        }
        ch.font = -1;
        for (int f = 0; f < fonts.count && ch.font < 0; ++f)
            if (providesShaped(fonts, f, ch.c)) ch.font = f;
        if (ch.font < 0) {
            ch.font = 0;
            // Added once per occurrence, so the list can hold repeats.
            if (missing && !control && !isSpace(ch.c) && ch.c != 0x200c && ch.c != 0x200d) missing->push_back(ch.c);
        }
    }
}

// Characters [from, to) as runs of one font each.
std::vector<TextRun> runsOf(const std::vector<Char>& chars, std::size_t from, std::size_t to) {
    std::vector<TextRun> out;
    for (std::size_t i = from; i < to; ++i) {
        // Neighbouring characters have adjoining byte ranges, so moving the end is enough to
        // extend a run.
        if (!out.empty() && out.back().font == chars[i].font) out.back().end = chars[i].end;
        else out.push_back({chars[i].begin, chars[i].end, chars[i].font});
    }
    return out;
}

// Measures whole runs rather than adding up single characters, so whatever the callback accounts
// for within a piece is included.
int widthOf(std::string_view text, const std::vector<Char>& chars, std::size_t from, std::size_t to, const TextFonts& fonts) {
    int w = 0;
    for (const TextRun& r : runsOf(chars, from, to)) w += fonts.width(r.font, text.substr(r.begin, r.end - r.begin));
    return w;
}

}  // namespace

std::vector<TextLine> layoutText(std::string_view text, const TextFonts& fonts, int wrap, std::u32string* missing) {
    std::vector<Char> chars = decode(text);
    // Without fonts or either callback there are no lines at all, unlike an empty text, which
    // gives one empty line.
    if (fonts.count <= 0 || !fonts.provides || !fonts.width) return {};
    assignFonts(chars, fonts, missing);
    std::vector<TextLine> lines;
    auto emit = [&](std::size_t from, std::size_t to) {
        while (to > from && isSpace(chars[to - 1].c)) --to;  // a line's trailing spaces take no room
        lines.push_back({runsOf(chars, from, to)});
    };
    std::size_t start = 0;
    // The bound is inclusive so that a final newline yields a last empty line: "a" and a newline
    // give two lines.
    while (start <= chars.size()) {
        std::size_t stop = start;
        while (stop < chars.size() && chars[stop].c != '\n') ++stop;
        if (wrap <= 0) {
            emit(start, stop);
        } else {
            // Words: the pieces between break opportunities, measured once each.
            std::size_t lineFrom = start, wordFrom = start;
            int lineW = 0;
            // Adds one word to the open line, or first emits that line if the word would pass the
            // limit: at wrap 100, a line of 70 and a word of 40 make 110, so the word opens a new
            // line. A word is measured with its trailing spaces, although emit later trims them.
            auto place = [&](std::size_t from, std::size_t to) {
                const int w = widthOf(text, chars, from, to, fonts);
                if (lineW > 0 && lineW + w > wrap) {
                    emit(lineFrom, from);
                    lineFrom = from;
                    lineW = 0;
                }
                if (lineW == 0 && w > wrap) {
                    // Alone too wide: cut between characters, never before one that belongs to the last.
                    std::size_t pieceFrom = from;
                    for (std::size_t i = from + 1; i < to; ++i) {
                        if (isFollower(chars[i].c)) continue;
                        // Tests the piece with character i included and cuts before it. At wrap
                        // 100 with characters 40 wide, the third makes 120, so two are emitted and
                        // the third starts the next piece. Each piece keeps at least one
                        // character, however narrow the wrap.
                        if (widthOf(text, chars, pieceFrom, i + 1, fonts) > wrap && i > pieceFrom) {
                            emit(pieceFrom, i);
                            pieceFrom = i;
                        }
                    }
                    // The last piece is not emitted but becomes the open line, so the next word
                    // can still join it.
                    lineFrom = pieceFrom;
                    lineW = widthOf(text, chars, pieceFrom, to, fonts);
                    return;
                }
                lineW += w;
            };
            for (std::size_t i = start + 1; i < stop; ++i) {
                const char32_t prev = chars[i - 1].c, c = chars[i].c;
                // Breaking after the spaces, not before them, keeps them at the end of the earlier
                // word: "ab cd" splits into "ab " and "cd".
                const bool opportunity = (isSpace(prev) && !isSpace(c)) || ((isCjk(c) || isCjk(prev)) && !noBreakBefore(c) &&
                                                                           !isSpace(c) && !isFollower(c));
                if (opportunity) {
                    place(wordFrom, i);
                    wordFrom = i;
                }
            }
            if (wordFrom < stop) place(wordFrom, stop);
            // Emits what is still open; for an empty paragraph this is the empty line that keeps
            // its place.
            emit(lineFrom, stop);
        }
        // Skips the newline; at the end of the text this passes the size and ends the loop.
        start = stop + 1;
    }
    return lines;
}

}  // namespace eng

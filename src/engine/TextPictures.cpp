/*
 * Reduces a text's spec, string and scale to a bounded description in whole device pixels, and
 * hashes that description, so that sizes which round alike give the same look.
 */
#include "engine/TextPictures.h"

#include <cmath>

#include "engine/DisplayObject.h"

namespace eng {

namespace {

// Rounds a size to device pixels inside [lo, hi]; a size that is not a number takes the least.
int devicePixels(double v, int lo, int hi) {
    // Negated because a comparison with NaN is false. Both bounds are settled before lround, so
    // the result fits an int.
    if (!(v >= lo)) return lo;
    if (v >= hi) return hi;
    return static_cast<int>(std::lround(v));
}

std::string_view cutAtCharacter(std::string_view s, std::size_t max) {
    if (s.size() <= max) return s;
    // Steps back over UTF-8 continuation bytes: with max 4, "abcé" has 5 bytes and s[4] is the
    // second half of é, so n drops to 3 and "abc" remains.
    std::size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xc0) == 0x80) --n;
    return s.substr(0, n);
}

}  // namespace

TextPictureRef textPicture(const TextSpec& sp, std::string_view text, float scale) {
    const double s = scale > 0 && std::isfinite(scale) ? scale : 1.0;
    TextPictureRef r;
    r.text = cutAtCharacter(text, kMaxTextBytes);
    r.look.px = devicePixels(sp.size * s, kMinTextPx, kMaxTextPx);
    // Zero means no wrapping, so a positive width is held to at least 1: 0.3 pixels gives 1, not
    // 0.
    r.look.wrap = sp.width > 0 ? devicePixels(sp.width * s, 1, kMaxTextWrapPx) : 0;
    r.look.outline = sp.outline > 0 ? devicePixels(sp.outline * s, 1, kMaxTextOutlinePx) : 0;
    r.look.color = sp.color & 0xffffffu;
    r.look.align = sp.align;
    r.look.bold = sp.bold;
    return r;
}

TextPictureRef textPicture(const TextField& tf, float scale) { return textPicture(tf.spec(), tf.text(), scale); }

std::size_t TextPictureHash::operator()(const TextPictureRef& r) const {
    std::size_t h = std::hash<std::string_view>{}(r.text);
    auto mix = [&h](std::uint64_t v) { h ^= std::hash<std::uint64_t>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(static_cast<std::uint64_t>(r.look.px) | static_cast<std::uint64_t>(r.look.wrap) << 16 |
        static_cast<std::uint64_t>(r.look.outline) << 32);
    // The colour was masked to 24 bits, so align can start at bit 24 without overlapping it.
    mix(static_cast<std::uint64_t>(r.look.color) | static_cast<std::uint64_t>(r.look.align) << 24 |
        static_cast<std::uint64_t>(r.look.bold) << 32);
    return h;
}

}  // namespace eng

#include "drawing/FrameSignature.h"

#include <bit>
#include <cstring>

#include "drawing/Drawn.h"

namespace eng {

namespace {

// Each step is a bijection of the running value for a given word and of the word for a given running
// value (an odd multiplier, then a xor-shift), so a single changed word can never go unnoticed.
inline std::uint64_t mix(std::uint64_t h, std::uint64_t w) {
    h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}

inline std::uint64_t pack(float lo, float hi) {
    return std::uint64_t{std::bit_cast<std::uint32_t>(lo)} | (std::uint64_t{std::bit_cast<std::uint32_t>(hi)} << 32);
}

std::uint64_t mixBytes(std::uint64_t h, const char* p, std::size_t n) {
    h = mix(h, n);
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        h = mix(h, w);
    }
    if (n > 0) {
        std::uint64_t w = 0;
        std::memcpy(&w, p, n);
        h = mix(h, w);
    }
    return h;
}

enum : std::uint64_t { kDrawing = 0xD1, kText = 0x7E, kChild = 0xC4, kPlaced = 0x9A };

// What `n` and its subtree draw, in its parent's coordinates; false when they draw nothing.
bool subtree(const DisplayObject& n, std::uint64_t& out) {
    if (!shownWithSubtree(n)) return false;
    std::uint64_t h = 0;
    bool drawn = false;
    const Drawn d = drawnBy(n);
    if (d.drawing) {
        h = mix(mix(h, kDrawing), reinterpret_cast<std::uintptr_t>(d.drawing));
        drawn = true;
    } else if (d.text && !d.text->text().empty()) {
        const TextField& tf = *d.text;
        const TextSpec& s = tf.spec();
        h = mix(h, kText);
        h = mixBytes(h, tf.text().data(), tf.text().size());
        h = mix(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(s.size)) | (std::uint64_t{s.color} << 32));
        h = mix(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(s.width)) |
                       (static_cast<std::uint64_t>(static_cast<std::uint32_t>(s.outline)) << 32));
        h = mix(h, static_cast<std::uint64_t>(s.align) | (std::uint64_t{s.bold} << 8));
        drawn = true;
    }
    for (const auto& c : n.children()) {
        std::uint64_t ch = 0;
        if (subtree(*c, ch)) h = mix(mix(h, kChild), ch), drawn = true;
    }
    if (!drawn) return false;
    // The transform last: a container that moves matters only when something inside it is drawn.
    h = mix(h, kPlaced);
    h = mix(h, pack(n.x(), n.y()));
    h = mix(h, pack(n.scaleX(), n.scaleY()));
    h = mix(h, pack(n.rotation(), n.alpha()));
    const Tint& t = n.tint();
    out = mix(mix(h, pack(t.r, t.g)), std::bit_cast<std::uint32_t>(t.b));
    return true;
}

}  // namespace

std::uint64_t frameSignature(const DisplayObject* root) {
    std::uint64_t h = 0;
    if (root && subtree(*root, h)) return h == 0 ? 1 : h;
    return 0;
}

}  // namespace eng

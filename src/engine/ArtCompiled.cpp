// The compiled art set: the symbols of the JSON files, their sources and problems in one binary file
// that a start reads without parsing text. Little-endian throughout. A 32-byte header (magic, format
// version, body length, body hash) guards the body; the body is read with the same bounds as the JSON
// files, every count checked against what is left to read before anything is reserved, and any fault
// refuses the whole file, so a damaged one costs bounded time and is never half used.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/Art.h"

namespace eng {

namespace {

namespace lim = artlimits;

// The array has no terminating zero, so sizeof gives exactly the eight bytes that sealCompiledArt
// writes and readCompiledArt compares.
constexpr char kMagic[8] = {'Z', 'I', 'B', 'O', 'U', 'A', 'R', 'T'};
// Bumped whenever the body's layout or the meaning of a field changes: an older file is then refused.
constexpr std::uint32_t kVersion = 1;
// Eight magic bytes, four of version, four of flags, eight of body length and eight of body hash
// make the 32. It must change together with what sealCompiledArt writes.
constexpr std::size_t kHeaderBytes = 32;

// The eases a key can name, by their index in the file.
constexpr EaseFn kEases[] = {ease::linear,    ease::regularIn, ease::regularOut, ease::regularInOut,
                             ease::strongOut, ease::elasticOut, ease::hold};

// The eight bytes may start at any address, so they are copied rather than read through a cast
// pointer. The swap on a big-endian machine makes the first byte the lowest one everywhere, which
// both the file format and contentHash count on.
std::uint64_t load64(const unsigned char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
    return v;
}

// Appends values to `bytes`, low byte first. The shifts give the same bytes on any machine:
// 0x01020304 goes out as 04 03 02 01. Each method has a reader of the same layout in In, and the
// two have to change together.
class Out {
public:
    std::string bytes;
    void u8(std::uint8_t v) { bytes.push_back(static_cast<char>(v)); }
    void u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void u64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    // The bit pattern is copied, not the value converted, so a float reads back exactly as it was.
    void f32(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        u32(bits);
    }
    // A 32-bit byte count, then the bytes with no terminator, so a string may hold zeros and an
    // empty one takes four bytes. "ab" is written as 02 00 00 00 61 62.
    void str(const std::string& s) {
        u32(static_cast<std::uint32_t>(s.size()));
        bytes += s;
    }
};

// Reads the body. The first fault is kept in `why`; after it every read returns zeros, so a reader
// may go on to the end of a record and check `ok` once.
class In {
public:
    // Only a pointer and a length are kept, so the bytes must outlive the reader.
    In(std::string_view b) : p_(reinterpret_cast<const unsigned char*>(b.data())), left_(b.size()) {}
    bool ok() const { return why.empty(); }
    bool done() const { return left_ == 0; }
    std::string why;

    // With nothing left, any later read of a byte or more fails too, and the first message stays
    // because `why` is set only while empty. After a fault done() is therefore true as well, so
    // ok() has to be asked first. It returns false so that a caller can return it directly.
    bool fail(std::string msg) {
        if (why.empty()) why = std::move(msg);
        left_ = 0;
        return false;
    }
    // take() moves the pointer first, so the bytes just granted lie behind it, at negative
    // indices.
    std::uint8_t u8() { return take(1) ? p_[-1] : 0; }
    std::uint32_t u32() {
        if (!take(4)) return 0;
        return static_cast<std::uint32_t>(p_[-4]) | static_cast<std::uint32_t>(p_[-3]) << 8 |
               static_cast<std::uint32_t>(p_[-2]) << 16 | static_cast<std::uint32_t>(p_[-1]) << 24;
    }
    std::uint64_t u64() { return take(8) ? load64(p_ - 8) : 0; }
    // A whole number in [lo, hi].
    int integer(int lo, int hi, const char* what) {
        // The stored bits are taken as signed, so ff ff ff ff is -1 and fails a range that starts
        // at 1. After any fault the result is `lo`, not 0, so a caller that uses it as an index
        // before checking ok() stays in range.
        const std::uint32_t v = u32();
        const auto i = static_cast<std::int64_t>(static_cast<std::int32_t>(v));
        if (ok() && (i < lo || i > hi)) fail(std::string(what) + " is out of bounds");
        return ok() ? static_cast<int>(i) : lo;
    }
    // A finite number in [lo, hi].
    float real(double lo, double hi, const char* what) {
        const std::uint32_t bits = u32();
        float v;
        std::memcpy(&v, &bits, 4);
        // The test is written as the negation of "good", so a NaN, for which every comparison is
        // false, is refused along with the infinities.
        if (ok() && !(std::isfinite(v) && v >= lo && v <= hi)) fail(std::string(what) + " is out of bounds");
        return ok() ? v : 0.0f;
    }
    bool flag(const char* what) {
        const std::uint8_t v = u8();
        if (v > 1) fail(std::string(what) + " is not 0 or 1");
        return v == 1;
    }
    std::string str(std::size_t maxBytes, const char* what) {
        const std::uint32_t n = u32();
        // The length is checked against the bound and then, by take(), against the bytes left
        // before a string is built, so a damaged length never causes a large allocation.
        if (!ok()) return {};
        if (n > maxBytes) return fail(std::string(what) + " is longer than " + std::to_string(maxBytes) + " bytes"), std::string();
        if (!take(n)) return {};
        return std::string(reinterpret_cast<const char*>(p_ - n), n);
    }
    // A count of records each at least `minBytes` long: never more than the bound, nor than what is
    // left to read, so reserving that many is safe.
    std::size_t count(std::size_t bound, std::size_t minBytes, const char* what) {
        const std::uint32_t n = u32();
        if (!ok()) return 0;
        if (n > bound) return fail(std::string("holds ") + std::to_string(n) + " " + what + "; at most " + std::to_string(bound)), 0;
        // The product is made in 64 bits so that it cannot wrap. With 100 bytes left, a count of
        // 1000 keys of at least 30 bytes each asks for 30000 and is refused before the caller
        // reserves room.
        if (static_cast<std::uint64_t>(n) * minBytes > left_) return fail(std::string("ends inside its ") + what), 0;
        return n;
    }

private:
    // The size is compared with what is left before the pointer moves, so the pointer never passes
    // the end. Taking zero bytes succeeds, as an empty string needs.
    bool take(std::size_t n) {
        if (n > left_) return fail("ends early");
        p_ += n;
        left_ -= n;
        return true;
    }
    const unsigned char* p_;
    std::size_t left_;
};

// The fields go out in the order readSymbol takes them; a change here needs the same change there
// and a new kVersion. labelIndex is not written, because the reader builds it again from the
// labels.
void writeSymbol(Out& o, const Symbol& s) {
    o.str(s.name);
    o.str(s.file);
    o.str(s.baseClass);
    o.u32(static_cast<std::uint32_t>(s.frames));
    o.u32(static_cast<std::uint32_t>(s.labels.size()));
    for (auto& [name, frame] : s.labels) {
        o.str(name);
        o.u32(static_cast<std::uint32_t>(frame));
    }
    std::vector<std::uint32_t> stops;
    // Index 0 is skipped since frames count from 1. The table becomes a list of frames: {0, 0, 1,
    // 0, 1} is written as the count 2, then 2 and 4.
    for (std::size_t f = 1; f < s.stopAt.size(); ++f)
        if (s.stopAt[f]) stops.push_back(static_cast<std::uint32_t>(f));
    o.u32(static_cast<std::uint32_t>(stops.size()));
    for (std::uint32_t f : stops) o.u32(f);
    o.u8(s.hit ? 1 : 0);
    if (s.hit) {
        // All four numbers follow for a circle too, so both shapes take the same number of bytes.
        o.u8(s.hit->kind == HitShape::Circle ? 1 : 0);
        for (float v : {s.hit->x, s.hit->y, s.hit->w, s.hit->h}) o.f32(v);
    }
    o.u32(static_cast<std::uint32_t>(s.layers.size()));
    for (const Layer& L : s.layers) {
        o.u8(static_cast<std::uint8_t>(L.kind));
        o.str(L.name);
        o.str(L.svg);
        o.str(L.symbol);
        // Only a text layer carries this block. The reader decides by the same kind byte, so the
        // condition must be the same on both sides.
        if (L.kind == LayerKind::Text) {
            const TextSpec& t = L.text;
            o.str(t.literal);
            o.str(t.stringId);
            o.u8(t.dynamic ? 1 : 0);
            o.u32(static_cast<std::uint32_t>(t.size));
            o.u32(t.color);
            o.u32(static_cast<std::uint32_t>(t.width));
            o.u8(static_cast<std::uint8_t>(t.align));
            o.u8(t.bold ? 1 : 0);
            o.u32(static_cast<std::uint32_t>(t.outline));
        }
        o.u32(static_cast<std::uint32_t>(L.from));
        o.u32(static_cast<std::uint32_t>(L.to));
        o.u32(static_cast<std::uint32_t>(L.keys.size()));
        for (const Keyframe& k : L.keys) {
            o.u32(static_cast<std::uint32_t>(k.frame));
            for (float v : {k.x, k.y, k.sx, k.sy, k.r, k.a}) o.f32(v);
            o.u8(k.v ? 1 : 0);
            // An ease is stored as its place in kEases, so reordering that table would change what
            // existing files mean. A function that is not in the table is written as index 0,
            // linear.
            const auto e = std::find(std::begin(kEases), std::end(kEases), k.ease);
            o.u8(static_cast<std::uint8_t>(e == std::end(kEases) ? 0 : e - std::begin(kEases)));
        }
    }
}

// The smallest number of bytes each record can take, for In::count.
constexpr std::size_t kMinSymbol = 4 * 3 + 4 * 3 + 1 + 4;
// One kind byte, three empty strings of four length bytes each, then the first frame, last frame
// and key count: 25 bytes. These minimums must not exceed what a real record can take, or
// In::count would refuse good files.
constexpr std::size_t kMinLayer = 1 + 4 * 3 + 4 * 3;
// A frame, six floats, the visibility byte and the ease byte: 30 bytes.
constexpr std::size_t kMinKey = 4 + 6 * 4 + 2;

// Nothing is returned or checked on the way: a fault stays in `in`, the remaining reads yield
// harmless values, and readSymbol notices it at its next check.
void readText(In& in, TextSpec& t) {
    t.literal = in.str(lim::kMaxText, "a text");
    t.stringId = in.str(lim::kMaxName, "a string id");
    t.dynamic = in.flag("a text's dynamic flag");
    t.size = in.integer(1, lim::kMaxTextSize, "a text size");
    t.color = in.u32();
    if (t.color > 0xffffff) in.fail("a text colour is out of bounds");
    t.width = in.integer(0, lim::kMaxTextWidth, "a text width");
    const std::uint8_t align = in.u8();
    // The cast happens only for a known value, so the enum never holds a number without a name.
    if (align > static_cast<std::uint8_t>(TextAlign::Right)) in.fail("a text alignment is unknown");
    else t.align = static_cast<TextAlign>(align);
    t.bold = in.flag("a text's bold flag");
    t.outline = in.integer(0, lim::kMaxOutline, "a text outline");
}

// Reads one record as writeSymbol laid it out and rebuilds the two tables indexed by frame. On
// false, `s` may be half filled and the caller must drop it.
bool readSymbol(In& in, Symbol& s) {
    s.name = in.str(lim::kMaxName, "a symbol's name");
    if (in.ok() && s.name.empty()) return in.fail("a symbol has no name");
    s.file = in.str(lim::kMaxName, "a symbol's file");
    s.baseClass = in.str(lim::kMaxName, "a symbol's class");
    s.frames = in.integer(1, lim::kMaxFrames, "a symbol's frame count");
    if (!in.ok()) return false;
    // One entry more than there are frames, so a frame number is used as the index directly and
    // entry 0 stays unused.
    s.stopAt.assign(static_cast<std::size_t>(s.frames) + 1, 0);
    s.labelIndex.assign(static_cast<std::size_t>(s.frames) + 1, -1);
    // An empty label still takes eight bytes: four of length and four of frame.
    const std::size_t labels = in.count(lim::kMaxLabels, 8, "labels");
    s.labels.reserve(labels);
    for (std::size_t i = 0; i < labels && in.ok(); ++i) {
        std::string name = in.str(lim::kMaxName, "a label");
        const int frame = in.integer(1, s.frames, "a label's frame");
        // Equal frames pass, so several labels may share one frame. Order matters because the fill
        // below lets later labels overwrite earlier ones.
        if (!s.labels.empty() && frame < s.labels.back().second) return in.fail("labels are not in frame order");
        s.labels.emplace_back(std::move(name), frame);
    }
    // Each label fills from its own frame to the end. With 8 frames and labels at 1 and 5, frames
    // 1 to 8 first get 0, then 5 to 8 get 1. Frames before the first label keep -1.
    for (std::size_t i = 0; i < s.labels.size(); ++i)
        for (int f = s.labels[i].second; f <= s.frames; ++f) s.labelIndex[static_cast<std::size_t>(f)] = static_cast<std::int16_t>(i);
    const std::size_t stops = in.count(static_cast<std::size_t>(lim::kMaxFrames), 4, "stop frames");
    // If the read fails, integer() gives 1, which is a valid index because stopAt has at least two
    // entries. A frame listed twice just sets the same entry again.
    for (std::size_t i = 0; i < stops && in.ok(); ++i) s.stopAt[static_cast<std::size_t>(in.integer(1, s.frames, "a stop frame"))] = 1;
    if (in.flag("a hit flag")) {
        HitShape h;
        h.kind = in.flag("a hit shape") ? HitShape::Circle : HitShape::Rect;
        h.x = in.real(-lim::kMaxCoordinate, lim::kMaxCoordinate, "a hit shape");
        h.y = in.real(-lim::kMaxCoordinate, lim::kMaxCoordinate, "a hit shape");
        h.w = in.real(0, lim::kMaxCoordinate, "a hit shape");
        h.h = in.real(0, lim::kMaxCoordinate, "a hit shape");
        s.hit = h;
    }
    const std::size_t layers = in.count(lim::kMaxLayers, kMinLayer, "layers");
    s.layers.reserve(layers);
    for (std::size_t i = 0; i < layers && in.ok(); ++i) {
        Layer L;
        const std::uint8_t kind = in.u8();
        if (kind > static_cast<std::uint8_t>(LayerKind::Text)) return in.fail("a layer's kind is unknown");
        L.kind = static_cast<LayerKind>(kind);
        L.name = in.str(lim::kMaxName, "a layer's name");
        L.svg = in.str(lim::kMaxName, "a drawing's path");
        L.symbol = in.str(lim::kMaxName, "a layer's symbol");
        if (L.kind == LayerKind::Text) readText(in, L.text);
        // The last frame's lower bound is the first frame just read, so a layer always covers at
        // least one frame.
        L.from = in.integer(1, s.frames, "a layer's first frame");        L.to = in.integer(L.from, s.frames, "a layer's last frame");
        // The display tree counts on at least one key.
        const std::size_t keys = in.count(lim::kMaxKeys, kMinKey, "keys");
        if (in.ok() && keys == 0) return in.fail("a layer has no keys");
        L.keys.reserve(keys);
        for (std::size_t j = 0; j < keys && in.ok(); ++j) {
            Keyframe k;
            k.frame = in.integer(1, s.frames, "a key's frame");
            // Stricter than for labels: two keys may not share a frame. After a failed read the
            // frame is 1, so this line may return as well, but the earlier message is the one
            // kept.
            if (!L.keys.empty() && k.frame <= L.keys.back().frame) return in.fail("keys are not in increasing frame order");
            k.x = in.real(-lim::kMaxCoordinate, lim::kMaxCoordinate, "a key's x");
            k.y = in.real(-lim::kMaxCoordinate, lim::kMaxCoordinate, "a key's y");
            k.sx = in.real(-lim::kMaxScale, lim::kMaxScale, "a key's sx");
            k.sy = in.real(-lim::kMaxScale, lim::kMaxScale, "a key's sy");
            k.r = in.real(-lim::kMaxRotation, lim::kMaxRotation, "a key's r");
            k.a = in.real(0, 1, "a key's a");
            k.v = in.flag("a key's visibility");
            const std::uint8_t e = in.u8();
            if (e >= std::size(kEases)) return in.fail("a key's ease is unknown");
            k.ease = kEases[e];
            L.keys.push_back(k);
        }
        s.layers.push_back(std::move(L));
    }
    // The loops end on a fault without returning, so this result covers what they and the last
    // reads met.
    return in.ok();
}

}  // namespace

// Whole 32-byte blocks go through the lanes, then whole words, then the last bytes: 45 bytes make
// one block, one word and a tail of 5. The length seeds the first lane, so inputs that differ only
// in zero bytes at the end do not start alike. Results are stored in compiled files, so changing
// any step makes the existing ones fail their check.
std::uint64_t contentHash(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    // Four lanes that do not wait on each other, then folded into one.
    std::uint64_t lane[4] = {0x9e3779b97f4a7c15ull ^ n, 0xbf58476d1ce4e5b9ull, 0x94d049bb133111ebull, 0x2545f4914f6cdd1dull};
    // A multiplication carries bits only upwards, so the high half is folded back into the low
    // half after it.
    const auto mix = [](std::uint64_t& h, std::uint64_t w) {
        h = (h ^ w) * 0xff51afd7ed558ccdull;
        h ^= h >> 32;
    };
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32)
        for (int j = 0; j < 4; ++j) mix(lane[j], load64(p + i + 8 * j));
    std::uint64_t h = lane[0];
    // The lanes are folded in one after another, so swapping the contents of two lanes changes the
    // result.
    for (int j = 1; j < 4; ++j) mix(h, lane[j]);
    for (; i + 8 <= n; i += 8) mix(h, load64(p + i));
    if (i < n) {
        std::uint64_t w = 0;
        // Going backwards leaves the first tail byte lowest, as load64 would: 01 02 03 becomes
        // 0x030201.
        for (std::size_t j = n; j > i; --j) w = (w << 8) | p[j - 1];
        mix(h, w);
    }
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 33);
}

// Writes the header fields in the order readCompiledArt takes them. The hash covers the body
// alone; the header's own fields are each compared on reading.
std::string sealCompiledArt(std::string_view body) {
    Out o;
    o.bytes.append(kMagic, sizeof kMagic);
    o.u32(kVersion);
    o.u32(0);  // flags, none yet
    o.u64(body.size());
    o.u64(contentHash(body));
    o.bytes += body;
    // `o.bytes` is a member rather than a local variable, so without the move it would be copied.
    return std::move(o.bytes);
}

// The body is three counted lists: sources, problems, symbols. The same input gives the same
// bytes.
std::string compileArt(const std::vector<ArtSource>& sources, const std::vector<Problem>& problems, const SymbolMap& symbols) {
    Out o;
    o.u32(static_cast<std::uint32_t>(sources.size()));
    for (const ArtSource& s : sources) {
        o.str(s.file);
        o.u64(s.size);
        o.u64(s.hash);
    }
    o.u32(static_cast<std::uint32_t>(std::min(problems.size(), lim::kMaxProblems)));
    // The loop stops at the same bound as the count written above; if the two differed, the reader
    // would take a problem for the symbol count or the reverse.
    for (std::size_t i = 0; i < problems.size() && i < lim::kMaxProblems; ++i) {
        o.str(problems[i].file.substr(0, lim::kMaxMessage));
        o.str(problems[i].symbol.substr(0, lim::kMaxMessage));
        o.str(problems[i].message.substr(0, lim::kMaxMessage));
    }
    o.u32(static_cast<std::uint32_t>(symbols.size()));
    // The map runs in name order, which the reader requires.
    for (auto& [name, s] : symbols) writeSymbol(o, *s);
    return sealCompiledArt(o.bytes);
}

// Checks the header, then the body, and builds everything in a local set, so `out` receives either
// the complete result or nothing.
bool readCompiledArt(std::string_view bytes, CompiledArt& out, std::string& why) {
    out = {};
    // The size is tested first, so neither the comparison nor the header reads below can run past
    // the end.
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return why = "not a compiled art file", false;
    In head(bytes.substr(sizeof kMagic, kHeaderBytes - sizeof kMagic));
    const std::uint32_t version = head.u32();
    const std::uint32_t flags = head.u32();
    const std::uint64_t length = head.u64();
    const std::uint64_t hash = head.u64();
    // The version comes before length and hash, so a file in another format is reported as that
    // and not as damaged.
    if (version != kVersion) return why = "format version " + std::to_string(version) + ", not " + std::to_string(kVersion), false;
    if (flags != 0) return why = "its header holds unknown flags", false;
    const std::string_view body = bytes.substr(kHeaderBytes);
    if (length != body.size()) return why = "its length does not match its header", false;
    // A matching hash only shows that the body is what was sealed, and sealCompiledArt seals any
    // body. The fields below are therefore still checked one by one.
    if (contentHash(body) != hash) return why = "its contents do not match their hash", false;

    In in(body);
    CompiledArt art;
    // A source takes at least 20 bytes: an empty name's length, then two 64-bit numbers.
    const std::size_t sources = in.count(lim::kMaxJsonFiles, 20, "sources");
    art.sources.reserve(sources);
    for (std::size_t i = 0; i < sources && in.ok(); ++i) {
        ArtSource s;
        s.file = in.str(lim::kMaxMessage, "a source's name");
        s.size = in.u64();
        s.hash = in.u64();
        art.sources.push_back(std::move(s));
    }
    // Three empty strings take 12 bytes.
    const std::size_t problems = in.count(lim::kMaxProblems, 12, "problems");
    art.problems.reserve(problems);
    for (std::size_t i = 0; i < problems && in.ok(); ++i) {
        Problem p;
        p.file = in.str(lim::kMaxMessage, "a problem's file");
        p.symbol = in.str(lim::kMaxMessage, "a problem's symbol");
        p.message = in.str(lim::kMaxMessage, "a problem's message");
        art.problems.push_back(std::move(p));
    }
    const std::size_t symbols = in.count(lim::kMaxSymbols, kMinSymbol, "symbols");
    for (std::size_t i = 0; i < symbols && in.ok(); ++i) {
        auto s = std::make_unique<Symbol>();
        if (!readSymbol(in, *s)) break;
        // Written in the map's order, so each goes at the end; a name out of order is damage.
        if (!art.symbols.empty() && !(art.symbols.rbegin()->first < s->name)) {
            // The comparison is strict, so a name that appears twice is refused here too.
            in.fail("symbols are not in name order");
            break;
        }
        // The map key is a copy, since the symbol keeps its own name.
        std::string name = s->name;
        art.symbols.emplace_hint(art.symbols.end(), std::move(name), std::move(s));
    }
    if (in.ok() && !in.done()) in.fail("holds bytes after its last symbol");
    if (!in.ok()) return why = in.why, false;
    // The compiler left out every cycle and every nesting too deep; a file that still holds one was
    // not written by it.
    std::vector<Problem> cycles;
    // One entry in `cycles` refuses the whole file, so it does not matter that the call has also
    // taken symbols out of the map.
    leaveOutCycles(art.symbols, cycles);
    if (!cycles.empty()) return why = "symbol '" + cycles.front().symbol + "' " + cycles.front().message, false;
    out = std::move(art);
    return true;
}

}  // namespace eng

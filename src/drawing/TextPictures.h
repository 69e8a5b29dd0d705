// Text pictures: what a text field shows once drawn at a display scale, and a bounded cache of the
// pictures drawn for it. A picture is found by what it shows, never by the field that asked for it:
// fields that show the same share one, and a field made where a freed one stood gets its own.
//
// Promises: the look is clamped to sizes a renderer can draw, so outside data (art, string tables) can
// not ask for a giant picture; the cache holds at most `maxEntries` pictures and `maxBytes` of pixels,
// and drops a picture not used for `maxIdleFrames` frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Art.h"

namespace eng {

class TextField;

// Everything that changes the pixels of a text picture, resolved to device pixels.
struct TextLook {
    int px = 0;       // font size
    int wrap = 0;     // wrapping width, 0 for none
    int outline = 0;  // outline width, 0 for none
    std::uint32_t color = 0;
    TextAlign align = TextAlign::Left;
    bool bold = false;
    bool operator==(const TextLook&) const = default;
};

// The picture a field asks for, viewing the field's text (valid while the field is unchanged).
struct TextPictureRef {
    std::string_view text;
    TextLook look;
    bool operator==(const TextPictureRef&) const = default;
};

struct TextPictureKey {
    std::string text;
    TextLook look;
    TextPictureRef ref() const { return {text, look}; }
};

inline constexpr int kMinTextPx = 6;
inline constexpr int kMaxTextPx = 512;
inline constexpr int kMaxTextWrapPx = 8192;
inline constexpr int kMaxTextOutlinePx = 48;
inline constexpr std::size_t kMaxTextBytes = 4096;  // longer texts are cut at a character boundary
inline constexpr std::size_t kMaxTextPictureBytes = std::size_t{32} << 20;  // a bigger picture is not drawn

TextPictureRef textPicture(const TextField& tf, float scale);

// Text across fonts. No one font draws every script (the Thai face has no Latin letters, digits or
// "!"), so each character takes the first font of a fallback list that draws it, and the characters
// that keep one font make a run, shaped and drawn as one piece on the line's common baseline. Spaces,
// joiners and combining marks stay with the character before them, so a syllable is never split.
struct TextRun {
    std::size_t begin = 0, end = 0;  // bytes of the text
    int font = 0;                    // index in the fallback list
};
struct TextLine {
    std::vector<TextRun> runs;  // none for an empty line
};
struct TextFonts {
    int count = 1;
    std::function<bool(int font, char32_t c)> provides;
    // The advance of a piece of text drawn with one font, in pixels.
    std::function<int(int font, std::string_view piece)> width;
};
// Lays `text` out in lines: at each newline, and where `wrap` > 0 before a word (or a CJK character)
// that would pass the wrapping width; a word wider than the width alone is cut between characters.
// A character that no font draws goes to font 0 and, when `missing` is given, is added to it.
std::vector<TextLine> layoutText(std::string_view text, const TextFonts& fonts, int wrap, std::u32string* missing = nullptr);
TextPictureRef textPicture(const TextSpec& spec, std::string_view text, float scale);

struct TextPictureHash {
    using is_transparent = void;
    std::size_t operator()(const TextPictureRef& r) const;
    std::size_t operator()(const TextPictureKey& k) const { return (*this)(k.ref()); }
};

struct TextPictureEqual {
    using is_transparent = void;
    static TextPictureRef ref(const TextPictureRef& r) { return r; }
    static TextPictureRef ref(const TextPictureKey& k) { return k.ref(); }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return ref(a) == ref(b);
    }
};

// `Picture` is a handle the owner frees with `release`; a null handle stands for a text that could
// not be drawn, kept so that it is not tried again every frame.
template <class Picture>
class TextPictureCache {
public:
    struct Entry {
        Picture picture{};
        int w = 0, h = 0;
        long lastUsed = 0;
    };
    struct Limits {
        std::size_t maxEntries = 256;
        std::size_t maxBytes = std::size_t{64} << 20;
        long maxIdleFrames = 150;
    };

    TextPictureCache(std::function<void(Picture)> release, Limits limits) : release_(std::move(release)), limits_(limits) {}
    ~TextPictureCache() { clear(); }
    TextPictureCache(const TextPictureCache&) = delete;
    TextPictureCache& operator=(const TextPictureCache&) = delete;

    // The entry for `ref`, marked as used at `frame`; nullptr when none is held. Looking up allocates
    // nothing.
    Entry* find(const TextPictureRef& ref, long frame) {
        auto it = entries_.find(ref);
        if (it == entries_.end()) return nullptr;
        it->second.lastUsed = frame;
        return &it->second;
    }

    // Holds a newly drawn picture, then drops the least recently used others until the bounds hold.
    Entry& insert(const TextPictureRef& ref, Picture picture, int w, int h, long frame) {
        if (auto it = entries_.find(ref); it != entries_.end()) erase(it);
        auto [it, _] = entries_.emplace(TextPictureKey{std::string(ref.text), ref.look}, Entry{picture, w, h, frame});
        bytes_ += bytesOf(it->second);
        while (entries_.size() > 1 && (entries_.size() > limits_.maxEntries || bytes_ > limits_.maxBytes)) {
            auto oldest = entries_.end();
            for (auto o = entries_.begin(); o != entries_.end(); ++o)
                if (o != it && (oldest == entries_.end() || o->second.lastUsed < oldest->second.lastUsed)) oldest = o;
            erase(oldest);
        }
        return it->second;
    }

    // Drops the pictures not used in the last `maxIdleFrames` frames.
    void dropIdle(long frame) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (frame - it->second.lastUsed > limits_.maxIdleFrames) it = erase(it);
            else ++it;
        }
    }

    void clear() {
        for (auto it = entries_.begin(); it != entries_.end();) it = erase(it);
    }

    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }

private:
    using Map = std::unordered_map<TextPictureKey, Entry, TextPictureHash, TextPictureEqual>;

    static std::size_t bytesOf(const Entry& e) {
        if (!e.picture || e.w <= 0 || e.h <= 0) return 0;
        return static_cast<std::size_t>(e.w) * static_cast<std::size_t>(e.h) * 4;
    }
    typename Map::iterator erase(typename Map::iterator it) {
        bytes_ -= bytesOf(it->second);
        if (it->second.picture && release_) release_(it->second.picture);
        return entries_.erase(it);
    }

    std::function<void(Picture)> release_;
    Limits limits_;
    Map entries_;
    std::size_t bytes_ = 0;
};

}  // namespace eng

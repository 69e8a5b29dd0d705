// src/drawing/, above the tree: the pipeline from a tree to what a renderer draws, with no SDL and no
// file of its own. What each object draws (Drawn.h), the frame's fingerprint (FrameSignature.h), the
// packing of rasterised pictures on texture pages (this file), the sampling they are drawn with
// (Sampling.h) and the cache of text pictures (TextPictures.h). The platform's renderer drives it.
//
// Atlas: where rasterised pictures go on shared texture pages, and which of their pixels are worth
// keeping. It knows nothing of textures: the renderer gives it sizes and gets back page slots, and
// gives it a picture's pixels and gets back the pieces to keep.
//
// Promises: rectangles placed on one page never overlap and stay inside it; a rectangle too large for
// any page is reported, never dropped silently. A picture's pieces cover every painted pixel, and each
// piece is stored with a one-texel border holding what a whole-picture texture would sample there
// (its neighbours, or its edge repeated beyond the picture), so filtering draws the pieces as it drew
// the whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace eng {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    std::size_t area() const { return empty() ? 0 : static_cast<std::size_t>(w) * static_cast<std::size_t>(h); }
    bool operator==(const PixelRect&) const = default;
};

// Bottom-left skyline packing into a w x h page: good for many pictures of mixed sizes placed tallest
// first, and cheap enough to take a late picture at any time.
class SkylinePacker {
public:
    SkylinePacker(int w, int h);
    // The top-left corner found for a w x h rectangle, or nothing when the page has no room for it.
    std::optional<PixelRect> insert(int w, int h);
    int width() const { return w_; }
    int height() const { return h_; }
    // The lowest row that nothing placed reaches.
    int usedHeight() const { return usedHeight_; }
    std::size_t usedArea() const { return usedArea_; }
    // Lowers the page's bottom to `h` (never above what is used), once its texture's size is chosen.
    void setHeight(int h);

private:
    struct Span {
        int x, y, w;  // the skyline stands at height y over [x, x + w)
    };
    std::vector<Span> sky_;
    int w_, h_;
    int usedHeight_ = 0;
    std::size_t usedArea_ = 0;
};

// The pages' bookkeeping: which are in use and what room each has left. A released page's id may
// come again.
class Atlas {
public:
    struct Size {
        int w = 0, h = 0;
    };
    struct Slot {
        int page = -1;  // -1: larger than any page may be
        int x = 0, y = 0;
    };

    // Pages are `side` x `side` at most, and a rectangle wider or taller than that gets a page of its
    // own, up to `maxSide`. A new page keeps `growRows` spare rows below what it first holds.
    Atlas(int side, int maxSide, int growRows);

    // Places rectangles tallest first: on the pages with room, else on pages opened for them, whose
    // sizes are known once the call returns. One slot per size, in the order given.
    std::vector<Slot> place(const std::vector<Size>& sizes);
    // The pages the last place() opened.
    const std::vector<int>& opened() const { return opened_; }

    int pageSlots() const { return static_cast<int>(pages_.size()); }
    bool inUse(int page) const { return valid(page) && pages_[static_cast<std::size_t>(page)].inUse; }
    int pageWidth(int page) const { return valid(page) ? pages_[static_cast<std::size_t>(page)].packer.width() : 0; }
    int pageHeight(int page) const { return valid(page) ? pages_[static_cast<std::size_t>(page)].packer.height() : 0; }
    std::size_t usedArea(int page) const { return valid(page) ? pages_[static_cast<std::size_t>(page)].packer.usedArea() : 0; }
    void release(int page);
    void clear();

private:
    struct Page {
        SkylinePacker packer{0, 0};
        bool inUse = false;
    };
    bool valid(int page) const { return page >= 0 && page < static_cast<int>(pages_.size()); }
    int newPage(int w, int h);

    int side_, maxSide_, growRows_;
    std::vector<Page> pages_;
    std::vector<int> opened_;
};

// What of a w x h RGBA picture (rows `pitch` bytes apart, alpha in the fourth byte) is worth keeping:
// nothing when it is wholly transparent; else its painted bounds; and when those enclose a fully
// transparent rectangle of at least half their area (a frame, a ring), the strips around it instead.
std::vector<PixelRect> paintedPieces(const std::uint8_t* rgba, int pitch, int w, int h);

// The pixels of `piece` with a one-texel border around it, as (w + 2) x (h + 2) RGBA texels in the
// picture's byte order: the border is the picture's own neighbouring pixels, repeated from its edge
// where the piece touches it.
std::vector<std::uint32_t> extractPiece(const std::uint8_t* rgba, int pitch, int w, int h, const PixelRect& piece);
// The same texels appended to `out` (nothing where extractPiece gives none), without a copy between.
void appendPiece(const std::uint8_t* rgba, int pitch, int w, int h, const PixelRect& piece, std::vector<std::uint32_t>& out);

}  // namespace eng

/*
 * Packs pictures onto shared pages and cuts a picture down to the pixels worth storing.
 * Atlas::place sorts a batch, tries each rectangle on the pages in use and opens a page when none
 * has room, while each page's SkylinePacker picks the position. Page ids are indexes into pages_,
 * so released slots stay put and are reused. Separately, paintedPieces finds the rectangles to
 * keep and appendPiece copies one out with its border; neither touches atlas state.
 */
#include "drawing/Atlas.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <numeric>

namespace eng {

// sky_ holds the spans left to right, without gaps, across the full width, and insert relies on
// that. A page of zero width has no span and refuses every rectangle.
SkylinePacker::SkylinePacker(int w, int h) : w_(std::max(w, 0)), h_(std::max(h, 0)) {
    if (w_ > 0) sky_.push_back({0, 0, w_});
}

// Tries only the left ends of spans. The position where y + h comes out smallest wins, the
// leftmost on a tie.
std::optional<PixelRect> SkylinePacker::insert(int w, int h) {
    if (w <= 0 || h <= 0 || w > w_ || h > h_) return std::nullopt;
    std::size_t best = sky_.size();
    int bestX = 0, bestY = 0, bestTop = INT_MAX;
    for (std::size_t i = 0; i < sky_.size(); ++i) {
        const int x = sky_[i].x;
        if (x + w > w_) break;
        // The rectangle rests on the highest span under it.
        int y = 0;
        for (std::size_t j = i, left = static_cast<std::size_t>(w); left > 0 && j < sky_.size(); ++j) {
            y = std::max(y, sky_[j].y);
            left -= std::min(left, static_cast<std::size_t>(sky_[j].w));
        }
        if (y + h > h_) continue;
        if (y + h < bestTop) best = i, bestX = x, bestY = y, bestTop = y + h;
    }
    if (best == sky_.size()) return std::nullopt;

    sky_.insert(sky_.begin() + static_cast<std::ptrdiff_t>(best), Span{bestX, bestTop, w});
    // The spans now under the new one shrink or go.
    const int right = bestX + w;
    // On a bare page 10 wide, a 4 x 3 rectangle puts {0, 3, 4} before {0, 0, 10}, which is then
    // cut by 4 to {4, 0, 6}.
    for (std::size_t i = best + 1; i < sky_.size();) {
        Span& s = sky_[i];
        if (s.x >= right) break;
        const int cut = right - s.x;
        if (cut >= s.w) {
            sky_.erase(sky_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        s.x += cut;
        s.w -= cut;
        break;
    }
    // Joins neighbours of equal height. No better position is lost: a start in the middle of a
    // flat run can't give a smaller y than the run's left end.
    for (std::size_t i = 0; i + 1 < sky_.size();) {
        if (sky_[i].y == sky_[i + 1].y) {
            sky_[i].w += sky_[i + 1].w;
            sky_.erase(sky_.begin() + static_cast<std::ptrdiff_t>(i + 1));
        } else {
            ++i;
        }
    }
    usedHeight_ = std::max(usedHeight_, bestTop);
    usedArea_ += static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    return PixelRect{bestX, bestY, w, h};
}

// Stopping at usedHeight_ keeps what is already placed inside the page.
void SkylinePacker::setHeight(int h) { h_ = std::max(h, usedHeight_); }

Atlas::Atlas(int side, int maxSide, int growRows)
    : side_(std::max(side, 1)), maxSide_(std::max(maxSide, side_)), growRows_(std::max(growRows, 0)) {}

// Takes the lowest free id before growing pages_. Growing can move the pages, so hold an id across
// this call, not a reference to a Page.
int Atlas::newPage(int w, int h) {
    std::size_t id = 0;
    while (id < pages_.size() && pages_[id].inUse) ++id;
    if (id == pages_.size()) pages_.emplace_back();
    pages_[id].packer = SkylinePacker(w, h);
    pages_[id].inUse = true;
    opened_.push_back(static_cast<int>(id));
    return static_cast<int>(id);
}

std::vector<Atlas::Slot> Atlas::place(const std::vector<Size>& sizes) {
    opened_.clear();
    std::vector<Slot> slots(sizes.size());
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts indexes, not sizes, so that each slot is written at its caller's position. Equal sizes
    // keep the order given, which makes the layout repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sizes[a].h != sizes[b].h ? sizes[a].h > sizes[b].h : sizes[a].w > sizes[b].w;
    });
    for (std::size_t i : order) {
        const Size s = sizes[i];
        // An empty size is skipped too and keeps page -1, like an oversized one.
        if (s.w <= 0 || s.h <= 0 || s.w > maxSide_ || s.h > maxSide_) continue;
        std::optional<PixelRect> at;
        int page = -1;
        if (s.w > side_ || s.h > side_) {
            page = newPage(s.w, s.h);
            at = pages_[static_cast<std::size_t>(page)].packer.insert(s.w, s.h);
        } else {
            for (std::size_t p = 0; p < pages_.size() && !at; ++p)
                if (pages_[p].inUse && (at = pages_[p].packer.insert(s.w, s.h)))
                    page = static_cast<int>(p);
            if (!at) {
                page = newPage(side_, side_);
                at = pages_[static_cast<std::size_t>(page)].packer.insert(s.w, s.h);
            }
        }
        if (at) slots[i] = {page, at->x, at->y};
    }
    // A new page is only as tall as what it holds, with some rows to spare for pictures met later.
    for (int p : opened_) {
        SkylinePacker& k = pages_[static_cast<std::size_t>(p)].packer;
        // Done after the whole batch, so that smaller rectangles could still use the full side.
        // The height goes up to a multiple of 16: 100 rows used and 20 spare give 135 / 16 * 16 =
        // 128.
        if (k.width() == side_ && k.height() == side_)
            k.setHeight(std::min(side_, (k.usedHeight() + growRows_ + 15) / 16 * 16));
    }
    return slots;
}

void Atlas::release(int page) {
    // The slot stays, as a 0 x 0 page not in use, so the other pages keep their ids.
    if (valid(page)) pages_[static_cast<std::size_t>(page)] = Page{};
}

void Atlas::clear() {
    pages_.clear();
    opened_.clear();
}

namespace {

std::uint8_t alphaAt(const std::uint8_t* rgba, int pitch, int x, int y) {
    return rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch) + static_cast<std::size_t>(x) * 4 + 3];
}

// The largest rectangle of fully transparent pixels inside `in`, found row by row from the heights
// of the transparent columns ending at each row.
PixelRect largestHole(const std::uint8_t* rgba, int pitch, const PixelRect& in) {
    PixelRect best;
    std::vector<int> height(static_cast<std::size_t>(in.w) + 1, 0);
    std::vector<int> stack;
    stack.reserve(height.size());
    for (int y = in.y; y < in.y + in.h; ++y) {
        for (int x = 0; x < in.w; ++x) {
            int& h = height[static_cast<std::size_t>(x)];
            h = alphaAt(rgba, pitch, in.x + x, y) == 0 ? h + 1 : 0;
        }
        // The last column stays 0 and empties the stack.
        stack.clear();
        for (int x = 0; x <= in.w; ++x) {
            const int h = height[static_cast<std::size_t>(x)];
            // The stack holds columns of rising height. A column popped at x gives a rectangle
            // that ends at x - 1 and starts just after the column now on top. With heights 2, 3,
            // 1, at x = 2 the 3 gives 1 x 3, then the 2 gives 2 x 2, the largest.
            while (!stack.empty() && height[static_cast<std::size_t>(stack.back())] >= h) {
                const int top = height[static_cast<std::size_t>(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const PixelRect r{in.x + left, y - top + 1, x - left, top};
                if (r.area() > best.area()) best = r;
            }
            stack.push_back(x);
        }
    }
    return best;
}

}  // namespace

std::vector<PixelRect> paintedPieces(const std::uint8_t* rgba, int pitch, int w, int h) {
    std::vector<PixelRect> out;
    if (!rgba || w <= 0 || h <= 0 || pitch < w * 4) return out;
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* a = rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch) + 3;
        int first = 0;
        while (first < w && a[first * 4] == 0) ++first;
        if (first == w) continue;
        int last = w - 1;
        while (a[last * 4] == 0) --last;
        x0 = std::min(x0, first), x1 = std::max(x1, last);
        y0 = std::min(y0, y), y1 = y;
    }
    if (x1 < 0) return out;
    const PixelRect bounds{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    // A rectangle of half the bounds' area is at least half as wide and half as tall, so it takes
    // one of the four middle pixels: most drawings, painted there, are never searched.
    bool middleClear = false;
    for (int dy : {(bounds.h - 1) / 2, bounds.h / 2})
        for (int dx : {(bounds.w - 1) / 2, bounds.w / 2})
            middleClear = middleClear || alphaAt(rgba, pitch, bounds.x + dx, bounds.y + dy) == 0;
    // Below this a few more quads would save nothing worth having.
    constexpr std::size_t kMinSplitArea = 64 * 64;
    const PixelRect hole = middleClear && bounds.area() >= kMinSplitArea ? largestHole(rgba, pitch, bounds) : PixelRect{};
    // When the search was skipped, the hole is empty with area 0, so the bounds are kept whole
    // here.
    if (hole.area() * 2 < bounds.area()) {
        out.push_back(bounds);
        return out;
    }
    // The side strips are only as tall as the hole, so no two strips overlap. An 80 x 80 hole
    // centred in 100 x 100 leaves 2 * 1000 + 2 * 800 = 3600 pixels of 10000.
    const PixelRect strips[4] = {
        {bounds.x, bounds.y, bounds.w, hole.y - bounds.y},
        {bounds.x, hole.y + hole.h, bounds.w, bounds.y + bounds.h - hole.y - hole.h},
        {bounds.x, hole.y, hole.x - bounds.x, hole.h},
        {hole.x + hole.w, hole.y, bounds.x + bounds.w - hole.x - hole.w, hole.h},
    };
    for (const PixelRect& s : strips)
        if (!s.empty()) out.push_back(s);
    return out;
}

std::vector<std::uint32_t> extractPiece(const std::uint8_t* rgba, int pitch, int w, int h, const PixelRect& piece) {
    std::vector<std::uint32_t> out;
    appendPiece(rgba, pitch, w, h, piece, out);
    return out;
}

void appendPiece(const std::uint8_t* rgba, int pitch, int w, int h, const PixelRect& piece, std::vector<std::uint32_t>& out) {
    if (!rgba || piece.empty() || w <= 0 || h <= 0 || piece.x < 0 || piece.y < 0 || piece.x + piece.w > w ||
        piece.y + piece.h > h)
        return;
    const int ow = piece.w + 2, oh = piece.h + 2;
    const std::size_t at = out.size();
    // The resize may move the buffer, so dst is worked out from out.data() afterwards.
    out.resize(at + static_cast<std::size_t>(ow) * static_cast<std::size_t>(oh));
    for (int ty = 0; ty < oh; ++ty) {
        // For a piece as tall as its 10-row picture, the border rows ask for -1 and 10 and get 0
        // and 9. The side texels are clamped likewise below, which settles the corners too.
        const int sy = std::clamp(piece.y + ty - 1, 0, h - 1);
        const std::uint8_t* row = rgba + static_cast<std::size_t>(sy) * static_cast<std::size_t>(pitch);
        std::uint32_t* dst = out.data() + at + static_cast<std::size_t>(ty) * static_cast<std::size_t>(ow);
        std::memcpy(dst + 1, row + static_cast<std::size_t>(piece.x) * 4, static_cast<std::size_t>(piece.w) * 4);
        std::memcpy(dst, row + static_cast<std::size_t>(std::max(piece.x - 1, 0)) * 4, 4);
        std::memcpy(dst + ow - 1, row + static_cast<std::size_t>(std::min(piece.x + piece.w, w - 1)) * 4, 4);
    }
}

}  // namespace eng

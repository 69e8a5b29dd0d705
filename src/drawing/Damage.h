// Damage: which parts of the drawing area a frame must paint again over the frame before it. The
// renderer lists what each object draws (its look and the pixels it may touch, rounded outward) in
// stacking order; comparing that list with the last frame's gives the areas whose pixels can differ:
// the old and new place of an object that moved or changed, of one that came or went, and of one
// whose place in the stacking order changed against an object it overlaps. Painting those areas again,
// clipped, with everything that reaches into them in stacking order, gives the pixels a full drawing
// gives. The areas come merged into a few; a steady frame allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

namespace eng {

class Damage {
public:
    // Pixels x0 <= x < x1, y0 <= y < y1.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
        bool operator==(const Box&) const = default;
    };
    // What one object draws: `look` stands for everything that decides its pixels but its place
    // (equal looks in equal boxes draw the same pixels).
    struct Entry {
        const void* node = nullptr;
        std::uint64_t look = 0;
        Box box;
    };
    // The areas are merged until at most this many remain.
    static constexpr std::size_t kMaxAreas = 8;

    // The frame being drawn, in stacking order; the renderer fills it.
    std::vector<Entry>& frame() { return now_; }
    // The areas within `within` that differ between frame() and the last frame, which frame() then
    // becomes; all of `within` when there is no last frame.
    const std::vector<Box>& changed(const Box& within);
    // The next frame is compared with nothing: what was drawn before is unknown or spoiled.
    void forget() { hasLast_ = false; }

    // Merges overlapping boxes, and boxes that cost little more drawn as one, then the cheapest pairs
    // until at most `most` remain.
    static void merge(std::vector<Box>& boxes, std::size_t most);

private:
    struct ByNode {
        const void* node;
        std::uint32_t at;
    };
    void sortByNode(const std::vector<Entry>& entries, std::vector<ByNode>& out);

    bool hasLast_ = false;
    std::vector<Entry> now_, last_;
    std::vector<ByNode> nowByNode_, lastByNode_;
    std::vector<std::int32_t> match_;  // per entry of now_: its entry in last_, or -1
    std::vector<std::uint8_t> lastSeen_;
    std::vector<Box> areas_;
};

}  // namespace eng

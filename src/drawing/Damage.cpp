#include "drawing/Damage.h"

#include <algorithm>
#include <functional>

namespace eng {

namespace {

Damage::Box unite(const Damage::Box& a, const Damage::Box& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Damage::Box intersect(const Damage::Box& a, const Damage::Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// What painting two areas as their union costs more than painting each (their overlap twice), in pixels.
long waste(const Damage::Box& a, const Damage::Box& b) { return unite(a, b).area() - a.area() - b.area(); }

// Each area drawn costs a pass over the frame's pieces and their draw calls, about what painting
// this many pixels costs: two areas that waste less are drawn as one.
constexpr long kSlackPixels = 64 * 64;
// Past this many boxes the pairs are not weighed one by one: their union is drawn.
constexpr std::size_t kMostWeighed = 512;

}  // namespace

void Damage::sortByNode(const std::vector<Entry>& entries, std::vector<ByNode>& out) {
    out.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) out.push_back({entries[i].node, static_cast<std::uint32_t>(i)});
    std::sort(out.begin(), out.end(), [](const ByNode& a, const ByNode& b) { return std::less<const void*>()(a.node, b.node); });
}

void Damage::merge(std::vector<Box>& boxes, std::size_t most) {
    if (boxes.size() > kMostWeighed) {
        Box all = boxes.front();
        for (const Box& b : boxes) all = unite(all, b);
        boxes.assign(1, all);
        return;
    }
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size();) {
                if (waste(boxes[i], boxes[j]) <= kSlackPixels) {
                    boxes[i] = unite(boxes[i], boxes[j]);
                    boxes[j] = boxes.back();
                    boxes.pop_back();
                    again = true;
                } else {
                    ++j;
                }
            }
    }
    while (boxes.size() > most && boxes.size() > 1) {
        std::size_t bi = 0, bj = 1;
        long best = waste(boxes[0], boxes[1]);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                if (const long w = waste(boxes[i], boxes[j]); w < best) best = w, bi = i, bj = j;
        boxes[bi] = unite(boxes[bi], boxes[bj]);
        boxes[bj] = boxes.back();
        boxes.pop_back();
    }
}

const std::vector<Damage::Box>& Damage::changed(const Box& within) {
    areas_.clear();
    if (!hasLast_) {
        if (!within.empty()) areas_.push_back(within);
    } else {
        sortByNode(now_, nowByNode_);
        sortByNode(last_, lastByNode_);
        match_.assign(now_.size(), -1);
        lastSeen_.assign(last_.size(), 0);
        // An object draws at most once a frame: its node names it from one frame to the next.
        for (std::size_t i = 0, j = 0; i < nowByNode_.size() && j < lastByNode_.size();) {
            if (std::less<const void*>()(nowByNode_[i].node, lastByNode_[j].node)) ++i;
            else if (std::less<const void*>()(lastByNode_[j].node, nowByNode_[i].node)) ++j;
            else match_[nowByNode_[i++].at] = static_cast<std::int32_t>(lastByNode_[j].at), lastSeen_[lastByNode_[j++].at] = 1;
        }
        // Of two objects whose order changed, the later one now was met after an object that stood
        // above it before: painting it again in its areas paints their overlap in the new order.
        std::int32_t highest = -1;
        for (std::size_t i = 0; i < now_.size(); ++i) {
            const Entry& e = now_[i];
            const std::int32_t m = match_[i];
            if (m < 0) {
                areas_.push_back(e.box);
                continue;
            }
            const Entry& before = last_[static_cast<std::size_t>(m)];
            if (e.look != before.look || e.box != before.box || m < highest) {
                areas_.push_back(e.box);
                areas_.push_back(before.box);
            }
            highest = std::max(highest, m);
        }
        for (std::size_t j = 0; j < last_.size(); ++j)
            if (!lastSeen_[j]) areas_.push_back(last_[j].box);
        for (Box& b : areas_) b = intersect(b, within);
        std::erase_if(areas_, [](const Box& b) { return b.empty(); });
        merge(areas_, kMaxAreas);
    }
    std::swap(now_, last_);
    now_.clear();
    hasLast_ = true;
    return areas_;
}

}  // namespace eng

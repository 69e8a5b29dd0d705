/*
 * Tests whether a quad stands upright at texel size, picks a filtering for each quad and regroups
 * quads into runs. The planner goes over a page's quads twice: forward to add up costs and note
 * where each state came from, then backward to write the choices. Run ordering links quad indices
 * into lists, one per run, and flattens them at the end. Both classes overwrite their vectors on
 * each call, so results last until the next one.
 */
#include "drawing/Sampling.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

bool texelUpright(const float x[4], const float y[4], int texelsW, int texelsH) {
    // A hundredth of a pixel: what float rounding leaves of an upright transform.
    constexpr float kTol = 0.01f;
    const auto near = [](float a, float b, float tol) { return std::fabs(a - b) <= tol; };
    // Absolute differences let mirrored quads pass; a quarter turn fails because the top corners
    // no longer share a y.
    return near(y[1], y[0], kTol) && near(x[3], x[0], kTol) && near(x[2], x[1], kTol) && near(y[2], y[3], kTol) &&
           near(std::fabs(x[1] - x[0]), static_cast<float>(texelsW), 1.0f) &&
           near(std::fabs(y[3] - y[0]), static_cast<float>(texelsH), 1.0f);
}

// Two states a page can be in, filtered (0) or nearest (1); each page's quads in order are a chain
// whose cheapest path is found by keeping the cheapest cost of ending in each state.
void SamplingPlan::plan(const std::vector<SamplingQuad>& quads, const std::vector<std::uint8_t>& startsNearest,
                        float switchPixels) {
    const std::size_t n = quads.size();
    nearest_.assign(n, 0);
    from_.assign(n * 2, 0);
    pages_.clear();
    for (const SamplingQuad& q : quads)
        if (q.page >= 0 && std::find(pages_.begin(), pages_.end(), q.page) == pages_.end()) pages_.push_back(q.page);
    constexpr float kNever = std::numeric_limits<float>::infinity();
    for (const int page : pages_) {
        const bool start = static_cast<std::size_t>(page) < startsNearest.size() && startsNearest[static_cast<std::size_t>(page)];
        // The state the page is not in starts with one change already paid.
        float cost[2] = {start ? switchPixels : 0.0f, start ? 0.0f : switchPixels};
        std::size_t last = n;
        for (std::size_t i = 0; i < n; ++i) {
            const SamplingQuad& q = quads[i];
            if (q.page != page) continue;
            const float filtered = q.exact ? std::max(q.pixels, 0.0f) : 0.0f;
            const float near = q.exact ? 0.0f : kNever;
            float next[2];
            for (int s = 0; s < 2; ++s) {
                const float stay = cost[s], change = cost[1 - s] + switchPixels;
                // Ties keep the state. With a change at 50000 and a filtered start, one exact quad
                // of 60000 pixels costs 60000 filtered but 50000 nearest, so nearest wins; at
                // 40000 pixels it stays filtered.
                from_[i * 2 + static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(stay <= change ? s : 1 - s);
                next[s] = std::min(stay, change) + (s == 0 ? filtered : near);
            }
            cost[0] = next[0], cost[1] = next[1];
            last = i;
        }
        if (last == n) continue;
        int s = cost[1] < cost[0] ? 1 : 0;
        for (std::size_t i = last + 1; i-- > 0;) {
            if (quads[i].page != page) continue;
            nearest_[i] = static_cast<std::uint8_t>(s);
            s = from_[i * 2 + static_cast<std::size_t>(s)];
        }
    }
}

void RunOrder::order(const std::vector<Quad>& quads) {
    runs_.clear();
    next_.assign(quads.size(), -1);
    const auto overlap = [](const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; };
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const Quad& q = quads[i];
        std::size_t best = runs_.size();
        for (std::size_t r = runs_.size(), looked = 0; r-- > 0 && looked < kReach; ++looked) {
            // Matching comes before the overlap test because a quad may join a run it overlaps: it
            // is appended after that run's quads. An older match replaces a newer one.
            if (runs_[r].texture == q.texture && runs_[r].sampling == q.sampling) best = r;
            if (overlap(runs_[r].box, q.box)) break;
        }
        const int at = static_cast<int>(i);
        if (best == runs_.size()) {
            runs_.push_back({q.texture, q.sampling, q.box, at, at});
            continue;
        }
        Run& run = runs_[best];
        next_[static_cast<std::size_t>(run.tail)] = at;
        run.tail = at;
        // The union may cover gaps between quads, so a false overlap can cost an extra run but
        // cannot break the stacking order.
        run.box = {std::min(run.box.x0, q.box.x0), std::min(run.box.y0, q.box.y0), std::max(run.box.x1, q.box.x1),
                   std::max(run.box.y1, q.box.y1)};
    }
    sequence_.clear();
    for (const Run& run : runs_)
        for (int i = run.head; i >= 0; i = next_[static_cast<std::size_t>(i)]) sequence_.push_back(static_cast<std::uint32_t>(i));
}

}  // namespace eng

// Sampling: which quads of a frame are drawn from the nearest texel instead of filtered. Filtering
// reads four texels a pixel; a quad laid texel for pixel on whole pixels reads texel centres, where
// the nearest texel gives the same colour for a quarter of the reads. Turned or scaled quads stay
// filtered. Changing a page's filtering between two of its runs costs about as much as filtering
// some thousands of pixels, so a page only changes it for upright stretches whose pixels outweigh
// the changes.
//
// Promises: a turned or scaled quad is never planned nearest; for each page the plan costs no more,
// in filtered upright pixels plus changes, than any other plan that starts from the page's current
// filtering. Since either filtering gives an exact quad the same colours, the plan (which rests on
// the page's neighbours and on the filtering the last frame left) changes what a frame costs, never
// what it shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// Whether a quad whose corners land at `x[i], y[i]` in pixels (top-left, top-right, bottom-right,
// bottom-left of its texels) and that shows `texelsW` x `texelsH` texels stands upright or mirrored
// with each side within one pixel of its texels: such a quad can be laid texel for pixel, moved and
// stretched by less than a pixel.
bool texelUpright(const float x[4], const float y[4], int texelsW, int texelsH);

struct SamplingQuad {
    int page = -1;       // -1: a texture of its own, whose filtering is left alone
    bool exact = false;  // laid texel for pixel on whole pixels
    float pixels = 0;    // what it covers of the drawing area
};

class SamplingPlan {
public:
    // What changing a page's filtering costs, in filtered pixels. Measured on a software renderer,
    // where both are dear; on a graphics card both are cheap and the plan matters little.
    static constexpr float kSwitchPixels = 50000.0f;

    // Plans `quads`, in drawing order; `startsNearest[p]` is page p's filtering before the frame.
    void plan(const std::vector<SamplingQuad>& quads, const std::vector<std::uint8_t>& startsNearest,
              float switchPixels = kSwitchPixels);
    bool nearest(std::size_t quad) const { return quad < nearest_.size() && nearest_[quad] != 0; }

private:
    std::vector<std::uint8_t> nearest_;
    std::vector<std::uint8_t> from_;  // per quad and state: the state of the page's quad before it
    std::vector<int> pages_;
};

// Puts a frame's quads into as few runs of one texture and filtering as their overlaps allow. A quad
// joins the latest run of its kind that it can reach: one after which nothing it overlaps has been
// drawn. It is then drawn before the runs that follow, all of which it misses, so every pixel is
// painted in the stacking order as before.
class RunOrder {
public:
    struct Box {
        float x0, y0, x1, y1;
    };
    struct Quad {
        const void* texture;
        int sampling;
        Box box;
    };
    // How far back a quad looks for its run; past it, it starts a run of its own.
    static constexpr std::size_t kReach = 32;

    void order(const std::vector<Quad>& quads);
    // The quads' indices in drawing order.
    const std::vector<std::uint32_t>& sequence() const { return sequence_; }

private:
    struct Run {
        const void* texture;
        int sampling;
        Box box;
        int head, tail;
    };
    std::vector<Run> runs_;
    std::vector<int> next_;
    std::vector<std::uint32_t> sequence_;
};

}  // namespace eng

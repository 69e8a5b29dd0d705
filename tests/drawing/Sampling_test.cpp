// Which quads are drawn from the nearest texel, and the runs a frame's quads are put into: an upright
// quad at its own size is the only kind planned nearest, a change of a page's filtering is made only
// where it pays, and reordering never changes which quad paints a pixel last.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "drawing/Sampling.h"

namespace {

struct Corners {
    float x[4], y[4];
};

// A w x h quad turned by `deg` and scaled by `s` about its top-left corner at (x0, y0).
Corners quad(float x0, float y0, float w, float h, float s = 1, float deg = 0, bool mirrored = false) {
    const float r = deg * 3.14159265f / 180.0f, c = std::cos(r) * s, n = std::sin(r) * s;
    const float mx = mirrored ? -1.0f : 1.0f;
    const float px[4] = {0, w * mx, w * mx, 0}, py[4] = {0, 0, h, h};
    Corners q{};
    for (int i = 0; i < 4; ++i) q.x[i] = x0 + c * px[i] - n * py[i], q.y[i] = y0 + n * px[i] + c * py[i];
    return q;
}

}  // namespace

TEST(Sampling, OnlyAnUprightQuadAtItsOwnSizeCountsAsTexelForPixel) {
    struct Case {
        const char* what;
        Corners q;
        bool upright;
    } cases[] = {
        {"at its size", quad(10, 20, 64, 32), true},
        {"between pixels (moved onto them later)", quad(10.4f, 20.5f, 64, 32), true},
        {"mirrored", quad(80, 20, 64, 32, 1, 0, true), true},
        {"a pixel short over its width", quad(0, 0, 199.4f, 32), true},
        {"scaled down", quad(0, 0, 64 * 0.8f, 32 * 0.8f), false},
        {"turned a little", quad(10, 20, 64, 32, 1, 2), false},
        {"turned a quarter", quad(10, 20, 64, 32, 1, 90), false},
    };
    for (const Case& c : cases) {
        const float w = c.q.x[1] - c.q.x[0];
        const int texels = std::fabs(std::fabs(w) - 199.4f) < 0.5f ? 200 : 64;
        EXPECT_EQ(eng::texelUpright(c.q.x, c.q.y, texels, 32), c.upright) << c.what;
    }
}

TEST(Sampling, APageChangesItsFilteringOnlyWhereThePixelsSavedOutweighTheChanges) {
    using Q = eng::SamplingQuad;
    constexpr float kSwitch = 1000;
    struct Case {
        const char* what;
        std::vector<Q> quads;
        std::vector<std::uint8_t> starts;
        std::vector<bool> nearest;
    } cases[] = {
        {"a large upright stretch between turned quads", {{0, false, 0}, {0, true, 5000}, {0, true, 5000}, {0, false, 0}}, {0},
         {false, true, true, false}},
        {"a small upright quad between turned ones stays filtered", {{0, false, 0}, {0, true, 1500}, {0, false, 0}}, {0},
         {false, false, false}},
        {"a page already drawing nearest keeps doing so", {{0, true, 10}, {0, true, 10}}, {1}, {true, true}},
        {"a page filtering needs more than a few pixels to change", {{0, true, 10}, {0, true, 10}}, {0}, {false, false}},
        {"pages are planned each for itself, and other textures never",
         {{0, true, 5000}, {1, false, 0}, {-1, true, 9000}, {0, true, 5000}, {1, true, 200}}, {0, 0},
         {true, false, false, true, false}},
    };
    eng::SamplingPlan plan;
    for (const Case& c : cases) {
        plan.plan(c.quads, c.starts, kSwitch);
        for (std::size_t i = 0; i < c.quads.size(); ++i) EXPECT_EQ(plan.nearest(i), c.nearest[i]) << c.what << ", quad " << i;
    }
}

TEST(Sampling, RunsGatherWhatDoesNotOverlapAndKeepTheOrderOfWhatDoes) {
    const int a = 0, b = 0;
    const void* pageA = &a;
    const void* pageB = &b;
    using R = eng::RunOrder;
    // Two kinds side by side in turn, none overlapping: two runs.
    std::vector<R::Quad> quads;
    for (int i = 0; i < 6; ++i) quads.push_back({i % 2 ? pageB : pageA, 0, {i * 10.0f, 0, i * 10.0f + 9, 9}});
    R order;
    order.order(quads);
    EXPECT_EQ(order.sequence(), (std::vector<std::uint32_t>{0, 2, 4, 1, 3, 5}));

    // Random stacks: whenever two quads overlap, the one given first is still drawn first.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> at(0, 200), side(5, 80);
    std::uniform_int_distribution<int> kind(0, 3);
    for (int round = 0; round < 200; ++round) {
        quads.clear();
        for (int i = 0; i < 60; ++i) {
            const float x = at(rng), y = at(rng);
            const int k = kind(rng);
            quads.push_back({k % 2 ? pageB : pageA, k / 2, {x, y, x + side(rng), y + side(rng)}});
        }
        order.order(quads);
        const std::vector<std::uint32_t>& seq = order.sequence();
        ASSERT_EQ(seq.size(), quads.size());
        std::vector<std::size_t> place(quads.size());
        for (std::size_t p = 0; p < seq.size(); ++p) place[seq[p]] = p;
        for (std::size_t i = 0; i < quads.size(); ++i)
            for (std::size_t j = i + 1; j < quads.size(); ++j) {
                const R::Box &p = quads[i].box, &q = quads[j].box;
                if (p.x0 < q.x1 && q.x0 < p.x1 && p.y0 < q.y1 && q.y0 < p.y1) {
                    ASSERT_LT(place[i], place[j]) << "round " << round;
                }
            }
    }
}

// What the damage of a frame holds: the old and new place of what changed, moved, came, went or
// changed places in the stacking order with something it overlaps, merged into a few areas.
#include "drawing/Damage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Box = eng::Damage::Box;
using Entry = eng::Damage::Entry;

int kA, kB, kC;  // stand-ins for three objects of the tree

std::vector<Box> changed(eng::Damage& d, const std::vector<Entry>& frame, const Box& within = {0, 0, 1000, 1000}) {
    d.frame() = frame;
    return d.changed(within);
}

bool covers(const std::vector<Box>& areas, const Box& b) {
    // Every pixel of b lies in some area.
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            bool in = false;
            for (const Box& a : areas) in = in || (x >= a.x0 && x < a.x1 && y >= a.y0 && y < a.y1);
            if (!in) return false;
        }
    return true;
}

long total(const std::vector<Box>& areas) {
    long n = 0;
    for (const Box& a : areas) n += a.area();
    return n;
}

TEST(Damage, TheAreasHoldTheOldAndNewPlacesOfWhatChanged) {
    const Entry a{&kA, 1, {0, 0, 10, 10}}, b{&kB, 2, {500, 500, 520, 520}}, c{&kC, 3, {5, 5, 15, 15}};
    struct Case {
        std::string what;
        std::vector<Entry> before, next;
        std::vector<Box> mustCover;
        long atMost;  // pixels
    };
    const std::vector<Case> cases = {
        {"nothing changed", {a, b}, {a, b}, {}, 0},
        {"moved", {a, b}, {a, {&kB, 2, {900, 500, 920, 520}}}, {{500, 500, 520, 520}, {900, 500, 920, 520}}, 2 * 400},
        {"changed in place", {a, b}, {a, {&kB, 9, {500, 500, 520, 520}}}, {{500, 500, 520, 520}}, 400},
        {"came", {a, b}, {a, b, c}, {{5, 5, 15, 15}}, 100},
        {"went", {a, b}, {b}, {{0, 0, 10, 10}}, 100},
        // c stood over a and now stands under it: their overlap is painted again.
        {"changed places", {a, c, b}, {c, a, b}, {{5, 5, 10, 10}}, 225},
        {"changed places far apart", {a, b}, {b, a}, {}, 400},
    };
    for (const Case& k : cases) {
        eng::Damage d;
        EXPECT_EQ(changed(d, k.before), (std::vector<Box>{Box{0, 0, 1000, 1000}})) << k.what << ": the first frame is whole";
        const std::vector<Box> areas = changed(d, k.next);
        for (const Box& m : k.mustCover) EXPECT_TRUE(covers(areas, m)) << k.what;
        EXPECT_LE(total(areas), k.atMost) << k.what;
    }
}

TEST(Damage, AreasStayWithinTheStageAndComeWholeAfterTheyAreForgotten) {
    eng::Damage d;
    const Box stage{100, 0, 900, 600};
    changed(d, {{&kA, 1, {0, 0, 50, 50}}}, stage);
    // What moves in the bars beside the stage paints nothing there.
    EXPECT_TRUE(changed(d, {{&kA, 1, {10, 0, 60, 50}}}, stage).empty());
    const std::vector<Box> areas = changed(d, {{&kA, 1, {80, 0, 130, 50}}}, stage);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0], (Box{100, 0, 130, 50}));
    d.forget();
    EXPECT_EQ(changed(d, {{&kA, 1, {80, 0, 130, 50}}}, stage), std::vector<Box>{stage});
}

TEST(Damage, MergingCoversEveryBoxWithFewAreasAndLittleMore) {
    struct Case {
        std::string what;
        std::vector<Box> boxes;
        std::size_t most;
        std::size_t areas;
        long atMost;
    };
    std::vector<Box> scattered;
    for (int i = 0; i < 40; ++i) scattered.push_back({(i % 8) * 120, (i / 8) * 150, (i % 8) * 120 + 10, (i / 8) * 150 + 10});
    const std::vector<Case> cases = {
        {"overlapping", {{0, 0, 100, 100}, {50, 50, 150, 150}}, 8, 1, 150 * 150},
        {"nested", {{0, 0, 100, 100}, {10, 10, 20, 20}}, 8, 1, 100 * 100},
        {"far apart", {{0, 0, 100, 100}, {500, 500, 600, 600}}, 8, 2, 2 * 100 * 100},
        {"near", {{0, 0, 100, 100}, {0, 101, 100, 200}}, 8, 1, 100 * 200},
        {"scattered", scattered, 8, 8, 1000 * 1000},
    };
    for (const Case& k : cases) {
        std::vector<Box> m = k.boxes;
        eng::Damage::merge(m, k.most);
        EXPECT_EQ(m.size(), k.areas) << k.what;
        EXPECT_LE(total(m), k.atMost) << k.what;
        for (const Box& b : k.boxes) EXPECT_TRUE(covers(m, b)) << k.what;
    }
}

}  // namespace

// A small child lays a whole hand on the tablet: five fingers down at once, held and wiggled for ten
// seconds, then lifted one by one. Afterwards nothing may be left held: no touch point, no object
// following a finger, no carried object, no dragged view, no half-held home button.
#include <gtest/gtest.h>

#include <functional>

#include "level/Level16.h"
#include "level/ShippedGame.h"
#include "mechanics/Carried.h"
#include "shell/HomeButton.h"

namespace {

// Stuck states, by the path of the object that holds one.
void stuck(const eng::DisplayObject& o, const std::string& path, std::vector<std::string>& out) {
    const std::string p = path + "/" + o.name();
    if (auto* c = dynamic_cast<const Carried*>(&o); c && c->IsDragging) out.push_back(p + " still carried");
    if (auto* l = dynamic_cast<const Level16*>(&o); l && l->IsDragging) out.push_back(p + " still dragged");
    if (auto* h = dynamic_cast<const GUI_Bt_Home*>(&o); h && h->holding()) out.push_back(p + " still held");
    for (const auto& c : o.children()) stuck(*c, p, out);
}

// Where the five fingertips of a small hand land, around the middle of the palm.
constexpr eng::Point kFingers[5] = {{-80, 20}, {-40, -35}, {0, -45}, {40, -35}, {75, -5}};
// Palms all over the scene, away from the home button of the top-left corner.
constexpr eng::Point kPalms[] = {{512, 384}, {220, 600}, {820, 220}, {860, 640}, {420, 160}};

class Palm : public testing::TestWithParam<int> {};

}  // namespace

TEST_P(Palm, AHandLaidOnTheSceneForTenSecondsLeavesNothingHeld) {
    const int level = GetParam();
    ShippedGame g(level, 11);
    auto& e = g.w.e;
    ASSERT_TRUE(g.scene(level));
    g.w.ticks(30);
    for (std::size_t n = 0; n < std::size(kPalms); ++n) {
        const eng::Point c = kPalms[n];
        // The earliest finger still down is the primary pointer, as on a touch screen.
        int firstDown = 0;
        for (int f = 0; f < 5; ++f) e.input(eng::Engine::RawKind::Down, f, c.x + kFingers[f].x, c.y + kFingers[f].y, f == 0);
        for (int t = 0; t < 300; ++t) {
            if (t % 10 == 0)
                for (int f = 0; f < 5; ++f) {
                    const float wiggle = static_cast<float>((t / 10 + f) % 5) - 2;
                    e.input(eng::Engine::RawKind::Move, f, c.x + kFingers[f].x + wiggle, c.y + kFingers[f].y - wiggle, f == 0);
                }
            e.tick();
        }
        // Lifted thumb first on some palms, little finger first on others.
        for (int k = 0; k < 5; ++k) {
            const int f = n % 2 ? k : 4 - k;
            e.input(eng::Engine::RawKind::Up, f, c.x + kFingers[f].x, c.y + kFingers[f].y, f == firstDown);
            if (f == firstDown) ++firstDown;
            e.tick();
        }
        g.w.ticks(30);
        std::vector<std::string> left;
        stuck(*g.game, "", left);
        std::string all;
        for (const std::string& s : left) all += "\n  " + s;
        EXPECT_EQ(e.touchesDown(), 0u) << "palm " << n;
        EXPECT_EQ(e.dragsActive(), 0u) << "palm " << n;
        EXPECT_TRUE(left.empty()) << "level " << level << ", palm " << n << ":" << all;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Palm, testing::Range(1, 17));

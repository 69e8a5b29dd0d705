// Big things answer: over the shipped art, the pirate ship rocks and creaks, an empty robot shell
// knocks and wobbles where it stands, and no big drawing of any level is left silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "level/ShippedGame.h"
#include "mechanics/StreetRobotsSheep.h"

namespace {

bool heardFrom(const TestWorld& w, std::size_t since, const std::string& stem) {
    for (std::size_t k = since; k < w.audio.played.size(); ++k)
        if (w.audio.played[k].path.rfind("Sound/" + stem, 0) == 0) return true;
    return false;
}

// A point where a touch lands on `o` itself (on none of its parts with an answer of their own).
bool pointOn(const eng::Engine& e, eng::DisplayObject& o, eng::Point& out) {
    const eng::Rect b = o.stageBounds();
    for (int j = 1; j < 12; ++j)
        for (int i = 1; i < 12; ++i) {
            const eng::Point p{b.x + b.w * i / 12, b.y + b.h * j / 12};
            if (p.x < 0 || p.y < 0 || p.x >= 1024 || p.y >= 768) continue;
            if (eng::Engine::answering(e.touchTarget(p.x, p.y)) == &o) return out = p, true;
        }
    return false;
}

}  // namespace

TEST(BigThings, ThePirateShipRocksAndCreaksWhereItIs) {
    ShippedGame g(3, 1);
    eng::DisplayObject* ship = nullptr;
    for (const auto& c : g.scene(3)->children())
        if (c->className() == "Pirate_Navire") ship = c.get();
    ASSERT_NE(ship, nullptr);
    eng::Point p;
    ASSERT_TRUE(pointOn(g.w.e, *ship, p));
    const float x = ship->x(), y = ship->y();
    const std::size_t before = g.w.audio.played.size();
    g.w.tap(p.x, p.y);
    g.w.ticks(3);
    EXPECT_TRUE(heardFrom(g.w, before, "Wood_Creak_"));
    EXPECT_NE(ship->rotation(), 0.0f) << "it rocks";
    g.w.ticks(30);
    EXPECT_NEAR(ship->rotation(), 0.0f, 0.01f) << "and settles";
    EXPECT_EQ(ship->x(), x);
    EXPECT_EQ(ship->y(), y);
}

TEST(BigThings, AnEmptyRobotShellKnocksAndWobblesOnItsBelt) {
    ShippedGame g(15, 1);
    // The shells that may hide the heart, all shown, two of them empty: each stays on its belt and
    // answers every touch.
    int checked = 0;
    for (int n = 1; n <= 3; ++n) {
        auto* shell = dynamic_cast<Meca_Robot_Object*>(g.scene(15)->findPath("Robots.Robot_Bonus_" + std::to_string(n)));
        ASSERT_NE(shell, nullptr) << n;
        eng::Point p;
        if (!shell->visibleOnStage() || !pointOn(g.w.e, *shell, p)) continue;
        for (int touch = 0; touch < 2; ++touch) {
            if (touch && !pointOn(g.w.e, *shell, p)) break;  // it rides on along its belt
            const std::size_t before = g.w.audio.played.size();
            g.w.e.input(eng::Engine::RawKind::Down, 0, p.x, p.y, true);
            g.w.e.tick();
            if (g.game->LoadBonusCoeur(15)) break;  // it held the heart: found, not knocked
            EXPECT_TRUE(heardFrom(g.w, before, "Metal_Impact_")) << n << ", touch " << touch;
            EXPECT_FALSE(shell->IsDragging) << "kept on its belt";
            g.w.e.input(eng::Engine::RawKind::Up, 0, p.x, p.y, true);
            g.w.ticks(3);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// Every visible drawing over a 60-unit square that a touch lands on answers it, backdrops aside.
TEST(BigThings, NoBigDrawingOfAnyLevelIsLeftSilent) {
    std::ostringstream silent;
    for (int level = 1; level <= 16; ++level) {
        ShippedGame g(level, 2);
        eng::DisplayObject* scene = g.scene(level);
        ASSERT_TRUE(scene);
        // The objects the touch lands on, on a grid over the stage, that answer nothing.
        std::set<const eng::DisplayObject*> seen;
        for (float y = 8; y < 768; y += 16)
            for (float x = 8; x < 1024; x += 16) {
                const eng::DisplayObject* t = g.w.e.touchTarget(x, y);
                if (!t || t == scene || eng::Engine::answering(t) || !seen.insert(t).second) continue;
                const eng::Rect b = t->stageBounds();
                if (b.w >= 60 && b.h >= 60 && b.w * b.h < 0.3f * 1024 * 768 && !t->isA("Level"))
                    silent << "\n  level " << level << ": " << t->name() << " (" << t->className() << ") " << b.w << "x" << b.h;
            }
    }
    EXPECT_EQ(silent.str(), "");
}

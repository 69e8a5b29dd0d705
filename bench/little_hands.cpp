// little_hands: how the game answers a small child's hands, over the shipped art, as figures for
// people to read (nothing here is a pass or a fail).
//
//   bench/little_hands [--answers] [--areas] [--find] [--gate] [--levels 2,10,14,15] [--seeds N]
//
// --areas  for each level, the touchable area of each of Zibou's spots shown alone (points a touch
//          going down there reaches him, on a 2 px grid), without and with the forgiving touch: the
//          smallest, as the side of a square of that area, and how many spots are under 44 x 44.
// --find   random taps (uniform on the stage, three a second) until Zibou is found, per seed, without
//          and with the forgiving touch: the median count (3,000 at most).
// --answers for each level, up to 200 random taps on each of three seeds, one every ten ticks: the
//          share answered (a sound within ten ticks, an object under the finger that answers, or an
//          answer drawn) and the share answered by a sound; then the same leaving out the answers to
//          a tap on nothing.
// --gate   a small child at the parental gate, 10,000 visits of random taps and holds: how many
//          pass; and how long the typing and holding takes a grown-up who knows the answer.
// With no mode, all four.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "level/Level.h"
#include "level/ShippedGame.h"
#include "menus/ParentalControl.h"
#include "scenery/SceneryTables.h"

namespace {

bool within(const eng::DisplayObject* n, const eng::DisplayObject* o) {
    for (; n; n = n->parent())
        if (n == o) return true;
    return false;
}

eng::DisplayObject* zibouIn(eng::DisplayObject* o) {
    if (o->isA("Meca_Zibou")) return o;
    for (auto& c : o->children())
        if (eng::DisplayObject* z = zibouIn(c.get())) return z;
    return nullptr;
}

// Each of Zibou's spots: the candidate the level's draw shows, and Zibou in it.
struct ZibouSpot {
    eng::DisplayObject* candidate;
    eng::DisplayObject* zibou;
};
void allZibous(eng::DisplayObject& o, std::vector<ZibouSpot>& out) {
    for (auto& c : o.children()) {
        if (c->isA("Meca_Zibou")) out.push_back({c.get(), c.get()});
        else allZibous(*c, out);
    }
}

// The level's draw of Zibou's spots, or, in a level that places him otherwise (riding, peeking), every
// Zibou of the scene.
std::vector<ZibouSpot> zibouSpots(eng::DisplayObject& scene, int level) {
    std::vector<ZibouSpot> out;
    for (const CandidateList& list : LevelTableOf(level).draws)
        for (const std::string& path : list.paths)
            if (eng::DisplayObject* o = scene.findPath(path))
                if (eng::DisplayObject* z = zibouIn(o)) out.push_back({o, z});
    if (out.empty()) allZibous(scene, out);
    return out;
}

// Stage points a touch going down at reaches `spot`, on a `step` grid over its bounds widened by 40.
int touchablePoints(const eng::Engine& e, const eng::DisplayObject& spot, float step) {
    const eng::Rect b = spot.stageBounds();
    int n = 0;
    for (float y = b.y - 40; y < b.y + b.h + 40; y += step)
        for (float x = b.x - 40; x < b.x + b.w + 40; x += step)
            if (x >= 0 && y >= 0 && x < e.stageWidth() && y < e.stageHeight() && within(e.touchTarget(x, y), &spot)) ++n;
    return n;
}

void areas(const std::vector<int>& levels) {
    constexpr float kStep = 2;
    constexpr int kLooks = 10, kTicksApart = 15;  // he peeks, drifts and rides: his best moment of five seconds
    std::printf("\nZibou's touchable area, the smallest of a level's spots at its best of %d looks (side of a\n"
                "square of that area, stage px), and the spots under 44 x 44\n", kLooks);
    std::printf("%-6s %6s %12s %12s %14s %14s\n", "level", "spots", "smallest off", "smallest on", "under 44 off", "under 44 on");
    for (int level : levels) {
        ShippedGame g(level, 1);
        eng::DisplayObject* scene = g.scene(level);
        if (!scene) continue;
        g.w.ticks(30);
        std::vector<ZibouSpot> spots = zibouSpots(*scene, level);
        std::vector<std::array<float, 2>> best(spots.size(), {0, 0});
        for (int look = 0; look < kLooks; ++look) {
            if (look) g.w.ticks(kTicksApart);
            std::vector<bool> shown;
            for (auto& s : spots) shown.push_back(s.candidate->visible()), s.candidate->setVisible(false);
            for (std::size_t i = 0; i < spots.size(); ++i) {
                spots[i].candidate->setVisible(true);
                if (spots[i].zibou->visibleOnStage())
                    for (int on = 0; on < 2; ++on) {
                        g.w.e.setForgivingTouch(on == 1);
                        const float side = std::sqrt(static_cast<float>(touchablePoints(g.w.e, *spots[i].zibou, kStep))) * kStep;
                        best[i][static_cast<std::size_t>(on)] = std::max(best[i][static_cast<std::size_t>(on)], side);
                    }
                spots[i].candidate->setVisible(false);
            }
            for (std::size_t i = 0; i < spots.size(); ++i) spots[i].candidate->setVisible(shown[i]);
            g.w.e.setForgivingTouch(true);
        }
        float smallest[2] = {1e9f, 1e9f};
        int under[2] = {0, 0};
        for (const auto& b : best)
            for (std::size_t on = 0; on < 2; ++on) smallest[on] = std::min(smallest[on], b[on]), under[on] += b[on] < 44;
        if (spots.empty()) smallest[0] = smallest[1] = 0;
        std::printf("%-6d %6zu %12.0f %12.0f %14d %14d\n", level, spots.size(), smallest[0], smallest[1], under[0], under[1]);
        std::fflush(stdout);
    }
}

int tapsToFind(int level, int seed, bool forgiving) {
    ShippedGame g(level, static_cast<std::uint64_t>(seed));
    g.w.e.setForgivingTouch(forgiving);
    std::mt19937 rng(static_cast<unsigned>(seed) * 7919u + static_cast<unsigned>(level));
    std::uniform_real_distribution<float> ux(0, 1024), uy(0, 768);
    g.w.ticks(30);
    for (int tap = 1; tap <= 3000; ++tap) {
        // A tap every ten ticks, on two fingers' worth of ids so that a lift never waits for the next.
        const float x = ux(rng), y = uy(rng);
        g.w.e.input(eng::Engine::RawKind::Down, 0, x, y, true);
        g.w.e.tick();
        g.w.e.input(eng::Engine::RawKind::Up, 0, x, y, true);
        g.w.ticks(9);
        if (g.game->LoadZibou(level)) return tap;
    }
    return 3000;
}

void find(const std::vector<int>& levels, int seeds) {
    std::printf("\nRandom taps until Zibou is found (median of %d seeds, at most 3,000)\n", seeds);
    std::printf("%-6s %12s %12s %10s\n", "level", "without", "with", "change");
    for (int level : levels) {
        if (level == 16) continue;  // Zibou is among the bonus level's targets, found another way
        double median[2];
        for (int on = 0; on < 2; ++on) {
            std::vector<int> n;
            for (int s = 1; s <= seeds; ++s) n.push_back(tapsToFind(level, s, on == 1));
            std::sort(n.begin(), n.end());
            median[on] = n.size() % 2 ? n[n.size() / 2] : (n[n.size() / 2 - 1] + n[n.size() / 2]) / 2.0;
        }
        std::printf("%-6d %12.0f %12.0f %9.0f%%\n", level, median[0], median[1], 100.0 * (median[1] - median[0]) / median[0]);
        std::fflush(stdout);
    }
}

int answersDrawn(const eng::DisplayObject& level) {
    int n = 0;
    for (const auto& c : level.children()) n += c->className().rfind("FX_Answer_", 0) == 0;
    return n;
}

void answers(const std::vector<int>& levels) {
    std::printf("\nRandom taps answered (up to 200 taps on each of 3 seeds, one every ten ticks, until Zibou is found)\n");
    std::printf("%-6s %6s %10s %10s %16s %16s\n", "level", "taps", "answered", "by sound", "without answers",
                "by sound without");
    for (int level : levels) {
        int taps = 0, answered = 0, heard = 0, answeredBefore = 0, heardBefore = 0;
        for (int seed = 1; seed <= 3; ++seed) {
            ShippedGame g(level, static_cast<std::uint64_t>(seed));
            eng::DisplayObject* scene = g.scene(level);
            if (!scene) continue;
            std::mt19937 rng(static_cast<unsigned>(seed * 131 + level));
            std::uniform_real_distribution<float> ux(0, 1024), uy(0, 768);
            g.w.ticks(30);
            for (int t = 0; t < 200; ++t) {
                const float x = ux(rng), y = uy(rng);
                const std::size_t sounds = g.w.audio.played.size();
                const int drawn = answersDrawn(*scene);
                const bool answers = eng::Engine::answering(g.w.e.touchTarget(x, y)) != nullptr;
                g.w.e.input(eng::Engine::RawKind::Down, 0, x, y, true);
                g.w.e.tick();
                const bool shown = answersDrawn(*scene) > drawn;
                g.w.e.input(eng::Engine::RawKind::Up, 0, x, y, true);
                g.w.ticks(9);
                const bool sound = g.w.audio.played.size() > sounds;
                bool scenerySound = false;
                for (std::size_t k = sounds; k < g.w.audio.played.size(); ++k)
                    scenerySound |= g.w.audio.played[k].path.find("Sound/Answer_") == std::string::npos;
                ++taps;
                heard += sound;
                answered += sound || answers || shown;
                answeredBefore += scenerySound || answers;
                heardBefore += scenerySound;
                // A level solved along the way starts again, so that every tap meets the scene.
                if (g.game->LoadZibou(level) || !g.scene(level)) break;
            }
        }
        const double n = std::max(1, taps);
        std::printf("%-6d %6d %9.0f%% %9.0f%% %15.0f%% %15.0f%%\n", level, taps, 100.0 * answered / n, 100.0 * heard / n,
                    100.0 * answeredBefore / n, 100.0 * heardBefore / n);
        std::fflush(stdout);
    }
}

void press(ShippedGame& g, float x, float y, int ticks) {
    g.w.e.input(eng::Engine::RawKind::Down, 0, x, y, true);
    g.w.ticks(ticks);
    g.w.e.input(eng::Engine::RawKind::Up, 0, x, y, true);
    g.w.ticks(1);
}

eng::Point stagePoint(const eng::DisplayObject* o) { return o->localToGlobal({0, 0}); }

void gate() {
    ShippedGame g(3, 5);
    std::mt19937 rng(20270105);
    std::uniform_real_distribution<float> u(0, 1);
    constexpr int kVisits = 10000, kActions = 60;
    int passes = 0;
    for (int v = 0; v < kVisits; ++v) {
        g.game->LoadPopUp("ParentalControl");
        g.w.ticks(25);
        // Kept, so that its result can be read once it has closed.
        auto gate = g.game->ContainerPopUp->numChildren()
                        ? std::dynamic_pointer_cast<ParentalControl>(g.game->ContainerPopUp->childAt(0)->shared_from_this())
                        : nullptr;
        if (!gate) break;
        for (int a = 0; a < kActions && g.game->ContainerPopUp->numChildren() && g.game->ContainerPopUp->childAt(0) == gate.get(); ++a) {
            // Half the presses aim at the keypad, half anywhere; six in ten are taps, the rest holds.
            const eng::Point p = u(rng) < 0.5f ? eng::Point{212 + 600 * u(rng), 396 + 180 * u(rng)}
                                               : eng::Point{1024 * u(rng), 768 * u(rng)};
            press(g, p.x, p.y, u(rng) < 0.6f ? 1 + static_cast<int>(4 * u(rng)) : 20 + static_cast<int>(70 * u(rng)));
        }
        passes += gate->success;
        g.game->ClearPopUpContainer();
        g.w.ticks(1);
    }
    std::printf("\nParental gate: %d of %d visits of random taps and holds passed\n", passes, kVisits);
    // A grown-up who has worked out the answer: a key every 0.4 s, then the green key held 1.1 s.
    g.game->LoadPopUp("ParentalControl");
    g.w.ticks(25);
    auto gate = std::dynamic_pointer_cast<ParentalControl>(g.game->ContainerPopUp->childAt(0)->shared_from_this());
    if (!gate) return;
    const long start = g.w.e.tickCount();
    for (char c : gate->Answer) {
        const eng::Point k = stagePoint(gate->childByName(std::string("Key") + c));
        press(g, k.x, k.y, 3);
        g.w.ticks(8);
    }
    const eng::Point ok = stagePoint(gate->childByName("KeyOK"));
    press(g, ok.x, ok.y, 33);
    std::printf("a grown-up's typing and hold: %.1f s, %s\n", (g.w.e.tickCount() - start) / 30.0,
                gate->success ? "passed" : "did not pass");
}

std::vector<int> parseLevels(const char* s) {
    std::vector<int> out;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, ',');) out.push_back(std::atoi(part.c_str()));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    bool doAreas = false, doFind = false, doGate = false, doAnswers = false;
    std::vector<int> levels;
    int seeds = 9;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--areas") doAreas = true;
        else if (a == "--find") doFind = true;
        else if (a == "--gate") doGate = true;
        else if (a == "--answers") doAnswers = true;
        else if (a == "--levels" && i + 1 < argc) levels = parseLevels(argv[++i]);
        else if (a == "--seeds" && i + 1 < argc) seeds = std::max(1, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "little_hands: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    if (!doAreas && !doFind && !doGate && !doAnswers) doAreas = doFind = doGate = doAnswers = true;
    std::vector<int> all = levels;
    if (all.empty())
        for (int l = 1; l <= 16; ++l) all.push_back(l);
    if (doAnswers) answers(all);
    if (doAreas) areas(all);
    if (doFind) find(levels.empty() ? std::vector<int>{2, 10, 14, 15} : levels, seeds);
    if (doGate) gate();
    return 0;
}

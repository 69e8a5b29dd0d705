// Painting only what changed since the last frame gives, frame after frame, the pixels a full
// painting gives: two renderers draw the same scripted play of each screen of the shipped art, one
// keeping its frame and painting the changed areas over it, the other painting every frame whole.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "HeadlessHost.h"
#include "app/Classes.h"
#include "drawing/FrameSignature.h"
#include "platform/SdlRenderer.h"
#include "platform/SdlText.h"

namespace {

struct Window {
    SDL_Window* win = nullptr;
    std::unique_ptr<eng::SdlRenderer> renderer;
    Window(eng::SdlText& text, std::string& err) {
        win = SDL_CreateWindow("", 0, 0, 1024, 768, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (!win) win = SDL_CreateWindow("", 0, 0, 1024, 768, SDL_WINDOW_HIDDEN);
        if (!win) {
            err = SDL_GetError();
            return;
        }
        renderer = std::make_unique<eng::SdlRenderer>(text, "", 1.0f);
        if (!renderer->open(win, false, err)) renderer.reset();
    }
    ~Window() {
        renderer.reset();
        if (win) SDL_DestroyWindow(win);
    }
};

struct Played {
    int framesDrawn = 0;
    long paintedInPart = 0;  // frames painted in part
    std::string firstDifference;
};

// Plays `screen` for `ticks` ticks with a tap every few ticks somewhere on the stage, drawing each
// changed frame with both renderers and comparing them.
// "Level9Night" is the sky level with its moon tapped first, so that the night's tint comes and goes.
Played play(std::string screen, int ticks) {
    const bool night = screen == "Level9Night";
    if (night) screen = "Level9";
    Played out;
    HeadlessHost h;
    if (!h.ok) return out.firstDifference = "no host: " + h.err, out;
    std::vector<eng::Problem> problems;
    h.e.art().loadFolder(std::string(ZIBOU_SOURCE_DIR) + "/assets/art", problems);
    RegisterAllClasses(h.e.registry());
    eng::SdlText text;
    std::string err;
    Window kept(text, err), whole(text, err);
    if (!kept.renderer || !whole.renderer) return out.firstDifference = "no renderer: " + err, out;
    // Painted in part however much changed, so that screens where much moves are compared too; and
    // the other always into its kept frame, which a frame painted in part is copied from.
    // (The areas may overlap: their sum never reaches ten times the stage.)
    kept.renderer->setWholeShare(1000);
    whole.renderer->setWholeShare(1000);
    h.e.noteScreenChange();
    h.e.random().seed(11);
    if (auto c = h.e.create(screen)) h.root->addChild(c);
    std::mt19937 taps(5);
    std::uint64_t drawn = 0;
    std::vector<std::uint32_t> a, b;
    for (int t = 0; t < ticks; ++t) {
        // A finger down, then up two ticks later; the next one a little further on.
        if (night && t == 1) {  // the moon, where the sky level shows it
            h.e.input(eng::Engine::RawKind::Down, 1, 150, 120, true);
            h.e.input(eng::Engine::RawKind::Up, 1, 150, 120, true);
        } else if (t % 12 == 3) {
            const float x = static_cast<float>(40 + taps() % 944), y = static_cast<float>(40 + taps() % 688);
            h.e.input(eng::Engine::RawKind::Down, 1, x, y, true);
            h.e.input(eng::Engine::RawKind::Up, 1, x, y, true);
        }
        h.e.tick();
        const std::uint64_t sig = eng::frameSignature(h.root.get());
        if (t > 0 && sig == drawn) continue;
        drawn = sig;
        kept.renderer->render(h.root.get(), false);
        // Painted whole into its kept frame, as after a change of screen.
        whole.renderer->lost(false);
        whole.renderer->render(h.root.get(), false);
        ++out.framesDrawn;
        if (kept.renderer->paintedPixels() < 1024L * 768L) ++out.paintedInPart;
        int w = 0, hh = 0, w2 = 0, h2 = 0;
        if (!kept.renderer->readPixels(a, w, hh) || !whole.renderer->readPixels(b, w2, h2) || w != w2 || hh != h2)
            return out.firstDifference = "could not read the frames", out;
        std::size_t differ = 0, firstAt = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            if ((a[i] & 0xffffff) != (b[i] & 0xffffff) && differ++ == 0) firstAt = i;
        if (differ > 0) {
            out.firstDifference = screen + ", tick " + std::to_string(t) + ": " + std::to_string(differ) +
                                  " pixels differ, the first at (" + std::to_string(firstAt % static_cast<std::size_t>(w)) + ", " +
                                  std::to_string(firstAt / static_cast<std::size_t>(w)) + ")";
            return out;
        }
    }
    return out;
}

// A tint that changes while nothing else does is a change of the picture: the drawings under it are
// painted again, as a whole frame paints them.
TEST(DamageTint, AChangeOfTintAloneIsPaintedAgain) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "drawn in full in the browser";
#endif
    HeadlessHost h;
    ASSERT_TRUE(h.ok) << h.err;
    eng::SdlText text;
    std::string err;
    Window kept(text, err), whole(text, err);
    if (!kept.renderer || !whole.renderer) GTEST_SKIP() << "no renderer: " << err;
    kept.renderer->setWholeShare(1000);
    const auto square = [&](const char* name, const char* fill) {
        return std::make_shared<eng::Shape>(
            h.e, h.e.art().addSvg(name, std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 200 200\">") +
                                            "<rect width=\"200\" height=\"200\" fill=\"" + fill + "\"/></svg>"));
    };
    h.root->addChild(square("back.svg", "#ffffff"));
    auto ground = std::make_shared<eng::Clip>(h.e, nullptr);
    ground->setPosition(300, 300);
    ground->addChild(square("thing.svg", "#c0c0c0"));
    h.root->addChild(ground);
    h.e.noteScreenChange();
    kept.renderer->render(h.root.get(), false);
    ground->setTint({0.4f, 0.6f, 1.0f});
    kept.renderer->render(h.root.get(), false);
    whole.renderer->render(h.root.get(), false);
    std::vector<std::uint32_t> a, b;
    int w = 0, hh = 0, w2 = 0, h2 = 0;
    ASSERT_TRUE(kept.renderer->readPixels(a, w, hh) && whole.renderer->readPixels(b, w2, h2) && w == w2 && hh == h2);
    std::size_t differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differ += (a[i] & 0xffffff) != (b[i] & 0xffffff);
    EXPECT_EQ(differ, 0u) << "pixels still in the colours before the tint";
}

class DamageFrames : public testing::TestWithParam<const char*> {};

TEST_P(DamageFrames, ChangedAreasPaintedOverTheLastFrameGiveTheFullFrame) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "drawn in software under node, and drawn in full in the browser";
#endif
    const Played p = play(GetParam(), 300);
    ASSERT_EQ(p.firstDifference, "");
    EXPECT_GT(p.framesDrawn, 30);
    // Painted in part often enough to show it (the sea's scene scrolls whole for a good while).
    EXPECT_GT(p.paintedInPart, 10);
}

INSTANTIATE_TEST_SUITE_P(Screens, DamageFrames,
                         testing::Values("Level1", "Level2", "Level3", "Level4", "Level5", "Level6", "Level7", "Level8",
                                         "Level9", "Level9Night", "Level10", "Level11", "Level12", "Level13", "Level14", "Level15",
                                         "Level16", "MenuMain", "MenuSelection"),
                         [](const testing::TestParamInfo<const char*>& screen) { return std::string(screen.param); });

}  // namespace

// A headless stage to draw fixture drawings on and read back what the renderer drew: the fixture of
// the tests that look at the renderer's pixels.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessHost.h"
#include "platform/SdlHost.h"

struct Stage : HeadlessHost {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zibou-stage-" + std::to_string(::getpid()));

    // A drawing area of `w` x `h` pixels; 0 keeps the stage's size.
    explicit Stage(int w = 0, int h = 0) : HeadlessHost(w, h) { std::filesystem::create_directories(dir); }
    ~Stage() { std::filesystem::remove_all(dir); }

    // A drawing of the SVG `body` in a `w` x `h` viewBox, placed at (x, y) on the stage.
    std::shared_ptr<eng::Shape> draw(const std::string& name, int w, int h, const std::string& body, float x = 0, float y = 0) {
        const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(w) + " " +
                                std::to_string(h) + "\">" + body + "</svg>";
        auto s = std::make_shared<eng::Shape>(e, e.art().addSvg(name + ".svg", svg));
        s->setPosition(x, y);
        root->addChild(s);
        return s;
    }
    // A drawing `w` x `h` at (x, y) on the stage, filled with one colour.
    std::shared_ptr<eng::Shape> rect(const std::string& name, int x, int y, int w, int h, const char* fill) {
        return draw(name, w, h,
                    "<rect width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" fill=\"" + fill + "\"/>",
                    static_cast<float>(x), static_cast<float>(y));
    }

    // The drawing area as a screenshot shows it, as 0xRRGGBB a pixel; empty when none could be taken.
    struct Shot {
        int w = 0, h = 0;
        std::vector<std::uint32_t> px;
        std::uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)]; }
    };
    Shot shot() {
        Shot out;
        const std::string png = (dir / "shot.png").string();
        SDL_Surface* s = host.screenshot(png) ? IMG_Load(png.c_str()) : nullptr;
        if (!s) return out;
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0);
        SDL_FreeSurface(s);
        if (!c) return out;
        out.w = c->w, out.h = c->h;
        out.px.resize(static_cast<std::size_t>(c->w) * static_cast<std::size_t>(c->h));
        for (int y = 0; y < c->h; ++y)
            for (int x = 0; x < c->w; ++x) {
                std::uint32_t v = 0;
                std::memcpy(&v, static_cast<std::uint8_t*>(c->pixels) + y * c->pitch + x * 4, 4);
                out.px[static_cast<std::size_t>(y * c->w + x)] = v & 0xffffff;
            }
        SDL_FreeSurface(c);
        return out;
    }
    // How two shots differ: the pixels where some channel does, and by how many levels at most.
    struct Difference {
        std::size_t pixels = 0;
        int largest = 0;
    };
    static Difference compare(const Shot& a, const Shot& b) {
        if (a.w != b.w || a.h != b.h) return {a.px.size() + b.px.size() + 1, 255};
        Difference d;
        for (std::size_t i = 0; i < a.px.size(); ++i) {
            int most = 0;
            for (int c = 0; c < 24; c += 8)
                most = std::max(most, std::abs(static_cast<int>((a.px[i] >> c) & 0xff) - static_cast<int>((b.px[i] >> c) & 0xff)));
            if (most > 0) ++d.pixels, d.largest = std::max(d.largest, most);
        }
        return d;
    }
    // Drawing-area pixels a stage unit, as a screenshot shows it.
    float shotScale() {
        const Shot s = shot();
        return s.px.empty() ? 0 : eng::letterbox(s.w, s.h).scale;
    }
    // The colour drawn at a stage point, as 0xRRGGBB.
    std::uint32_t colourAt(int x, int y) {
        const Shot s = shot();
        if (s.px.empty()) return 0xdeadbeef;
        const eng::Letterbox b = eng::letterbox(s.w, s.h);
        return s.at(static_cast<int>(b.ox + (static_cast<float>(x) + 0.5f) * b.scale),
                    static_cast<int>(b.oy + (static_cast<float>(y) + 0.5f) * b.scale));
    }
};

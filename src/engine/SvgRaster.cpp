/*
 * Turns an SVG's text into an RGBA surface of bounded pixel size, going through a PNG cache on
 * disk when a cache folder is given. Hit tests build on the same path: the first query for a
 * drawing rasterises it and keeps just its alpha bytes in memory, and later queries index that
 * mask. The lookup has to shrink a large drawing by the same rule as the rasteriser, or points
 * would land on the wrong pixels.
 */
#include "engine/SvgRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace eng {

namespace fs = std::filesystem;

namespace {
std::uint64_t fnv1a(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}
}  // namespace

RasterSize rasterSize(const Rect& viewBox, float scale) {
    const double vw = viewBox.w, vh = viewBox.h;
    double s = scale;
    if (!std::isfinite(s) || s <= 0 || !std::isfinite(vw) || !std::isfinite(vh) || vw <= 0 || vh <= 0) return {};
    const double cap = artlimits::kMaxRasterSide;
    // One factor serves both sides, so the proportions stay. If the cap were 1000, a 2000 x 500
    // viewBox at scale 1 would get s = 0.5 and come out 1000 x 250.
    s = std::min({s, cap / vw, cap / vh});
    // Rounding up after the shrink could still step one pixel past the bound.
    const auto side = [&](double v) { return static_cast<int>(std::clamp(std::ceil(v * s), 1.0, cap)); };
    return {side(vw), side(vh)};
}

SDL_Surface* rasterizeSvg(const SvgInfo& svg, float s, const std::string& cacheDir) {
    const RasterSize size = rasterSize(svg.viewBox, s);
    if (size.w == 0 || svg.text.empty()) return nullptr;
    const int w = size.w, h = size.h;
    std::string cached;
    if (!cacheDir.empty()) {
        char name[64];
        std::snprintf(name, sizeof name, "%016llx_%dx%d.png", static_cast<unsigned long long>(fnv1a(svg.text)), w, h);
        cached = (fs::path(cacheDir) / name).string();
        // A cache file that is missing or does not load falls through to rasterising. The name
        // carries the text's hash and the size, so an edited drawing looks for another file.
        if (SDL_Surface* hit = IMG_Load(cached.c_str())) {
            SDL_Surface* conv = SDL_ConvertSurfaceFormat(hit, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(hit);
            if (conv) return conv;
        }
    }
    SDL_RWops* rw = SDL_RWFromConstMem(svg.text.data(), static_cast<int>(svg.text.size()));
    SDL_Surface* surf = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surf) return nullptr;
    // RGBA32 fixes the byte order as R, G, B, A on every platform; painted() relies on it when it
    // reads alpha at offset 3.
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surf);
    if (conv && !cached.empty()) {
        std::error_code ec;
        fs::create_directories(cacheDir, ec);
        // Written aside and renamed, so a reader never picks up half a picture.
        const std::string tmp = cached + ".tmp";
        // A failed save or rename is dropped, since it costs the cache entry and not the picture.
        if (IMG_SavePNG(conv, tmp.c_str()) == 0) fs::rename(tmp, cached, ec);
    }
    return conv;
}

bool RasterMasks::painted(const SvgInfo& svg, float x, float y) {
    auto it = masks_.find(&svg);
    // The key is the drawing's address, so it must stay alive and unchanged while this object is
    // used. A failed rasterisation is stored too, as an empty mask: it is not tried again, and the
    // viewBox answers instead.
    if (it == masks_.end()) {
        Mask m;
        if (SDL_Surface* s = rasterizeSvg(svg, kScale, cacheDir_)) {
            m.w = s->w;
            m.h = s->h;
            m.alpha.resize(static_cast<std::size_t>(m.w) * static_cast<std::size_t>(m.h));
            SDL_LockSurface(s);
            for (int yy = 0; yy < m.h; ++yy) {
                // Rows are stepped by pitch because SDL may pad them beyond w * 4 bytes.
                const Uint8* row = static_cast<const Uint8*>(s->pixels) + yy * s->pitch;
                for (int xx = 0; xx < m.w; ++xx) m.alpha[static_cast<std::size_t>(yy * m.w + xx)] = row[xx * 4 + 3];
            }
            SDL_UnlockSurface(s);
            SDL_FreeSurface(s);
        }
        it = masks_.emplace(&svg, std::move(m)).first;
    }
    const Mask& m = it->second;
    if (m.alpha.empty()) return svg.viewBox.contains(x, y);
    // A large drawing gets its mask at a smaller scale. Compared as floats first, because a point far
    // away (or not a number) has no int to become.
    const float s = std::min({kScale, artlimits::kMaxRasterSide / svg.viewBox.w, artlimits::kMaxRasterSide / svg.viewBox.h});
    // From drawing units to mask pixels: with the viewBox starting at x = 10 and s = 0.5, the
    // point x = 30 falls in column 10.
    const float fx = (x - svg.viewBox.x) * s;
    const float fy = (y - svg.viewBox.y) * s;
    if (!(fx >= 0 && fy >= 0 && fx < static_cast<float>(m.w) && fy < static_cast<float>(m.h))) return false;
    const auto px = static_cast<std::size_t>(fx), py = static_cast<std::size_t>(fy);
    return m.alpha[py * static_cast<std::size_t>(m.w) + px] > 24;
}

}  // namespace eng

// Fuzz target: a drawing on any bytes, the way the game takes it: read and bounded by the art loader,
// then, when accepted, rasterised by SDL_image at a small size (no cache). The picture is exactly the
// size asked for (to a pixel), and a refused drawing never reaches the rasteriser.
#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cmath>
#include <string>

#include "engine/Art.h"
#include "platform/SvgRaster.h"

// SDL_image's SVG reader keeps a small allocation of some documents it reads as empty, however the
// game's reader bounds them: a fault of the library, not of ours, which would stop the fuzzing at
// once. Leaks are not looked for here; the game's own rasterising runs under the leak checker in
// the sanitizer soak.
extern "C" int __lsan_is_turned_off() { return 1; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::ArtLibrary art;
    std::vector<eng::Problem> problems;
    const eng::SvgInfo* svg = art.addSvg("f.svg", std::string(reinterpret_cast<const char*>(data), size), &problems);
    if (!svg) {
        if (problems.empty()) std::abort();
        return 0;
    }
    // At most 48 pixels on a side: the reader's bounds, not the picture's size, are what is tried.
    const float scale = 48.0f / std::max(svg->viewBox.w, svg->viewBox.h);
    const eng::RasterSize want = eng::rasterSize(svg->viewBox, scale);
    SDL_Surface* s = eng::rasterizeSvg(*svg, scale, "");
    // Within a pixel: the rasteriser rounds its own way.
    if (s && (std::abs(s->w - want.w) > 1 || std::abs(s->h - want.h) > 1)) std::abort();
    SDL_FreeSurface(s);
    return 0;
}

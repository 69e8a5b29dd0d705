// Rasterising drawings: an SVG at a scale becomes an RGBA surface, kept in a disk cache keyed by the
// file's content and the pixel size so that a second start does not rasterise again. No picture is
// larger than artlimits::kMaxRasterSide on a side: a drawing that would be is rasterised at a smaller
// scale and drawn a little softer. The hit masks built from it need no window, so headless runs and
// tests answer taps exactly as play does.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"

struct SDL_Surface;

namespace eng {

struct RasterSize {
    int w = 0, h = 0;  // 0 x 0 when the scale or the viewBox is not usable
};
// The pixel size of a viewBox at a scale, shrunk as a whole to fit the raster bound.
RasterSize rasterSize(const Rect& viewBox, float scale);

// nullptr when the drawing cannot be read. The caller frees the surface.
SDL_Surface* rasterizeSvg(const SvgInfo& svg, float scale, const std::string& cacheDir);

class RasterMasks : public PixelHitTester {
public:
    explicit RasterMasks(std::string cacheDir) : cacheDir_(std::move(cacheDir)) {}
    bool painted(const SvgInfo& svg, float x, float y) override;

private:
    struct Mask {
        int w = 0, h = 0;
        std::vector<unsigned char> alpha;
    };
    static constexpr float kScale = 0.5f;
    std::string cacheDir_;
    std::unordered_map<const SvgInfo*, Mask> masks_;
};

}  // namespace eng

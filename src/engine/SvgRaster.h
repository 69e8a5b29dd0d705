// Rasterising drawings: an SVG at a scale becomes an RGBA surface, kept in a disk cache keyed by the
// file's content and the pixel size so that a second start does not rasterise again. No picture is
// larger than artlimits::kMaxRasterSide on a side: a drawing that would be is rasterised at a smaller
// scale and drawn a little softer. The hit masks built from it need no window, so headless runs and
// tests answer taps exactly as play does.
// A cache file holds the straight RGBA pixels run-length coded behind a checked header; one that does
// not read back whole is ignored and written again. Files are written by a thread of their own, so
// that writing never delays a frame; it finishes what it holds when the program ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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

// nullptr when the drawing cannot be read. The caller frees the surface. Safe to call from several
// threads at once.
SDL_Surface* rasterizeSvg(const SvgInfo& svg, float scale, const std::string& cacheDir);

struct RasterRequest {
    const SvgInfo* svg = nullptr;
    float scale = 1;
};
// Rasterises many drawings at once on the machine's cores, each as rasterizeSvg does: the i-th surface
// answers the i-th request, nullptr where that one cannot be read. The caller frees the surfaces.
std::vector<SDL_Surface*> rasterizeSvgs(const std::vector<RasterRequest>& requests, const std::string& cacheDir);

// Waits until every cache file asked for so far is on disk (or was given up).
void finishRasterCacheWrites();

// The run-length coding of a cache file's pixels, apart for the tests: decoding fills exactly `count`
// pixels or fails, whatever the bytes.
std::string encodeRasterRuns(const std::uint32_t* pixels, std::size_t count);
bool decodeRasterRuns(std::string_view bytes, std::uint32_t* pixels, std::size_t count);
// A whole cache file's bytes for a w x h picture, and the picture read back from bytes (nullptr
// unless they are a whole cache file of exactly that size); the caller frees the surface.
std::string rasterCacheBytes(const std::uint32_t* pixels, int w, int h);
SDL_Surface* readRasterCache(std::string_view bytes, int w, int h);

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

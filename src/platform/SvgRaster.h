// Rasterising drawings: an SVG at a scale becomes an RGBA surface, kept in a disk cache keyed by the
// file's content and the pixel size so that a second start does not rasterise again. No picture is
// larger than artlimits::kMaxRasterSide on a side: a drawing that would be is rasterised at a smaller
// scale and drawn a little softer. The hit masks built from it need no window, so headless runs and
// tests answer taps exactly as play does.
// A cache file holds the straight RGBA pixels run-length coded behind a checked header; one that does
// not read back whole is ignored and written again. Files are written by a thread of their own, so
// that writing never delays a frame; it finishes what it holds when the program ends.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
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
// The same, handing the i-th surface (or nullptr) to `take(i, surface)` on the thread that made it as
// soon as it is made, so that work on each picture runs on the cores too; `take` owns the surface.
void rasterizeSvgs(const std::vector<RasterRequest>& requests, const std::string& cacheDir,
                   const std::function<void(std::size_t, SDL_Surface*)>& take);

// Waits until every cache file asked for so far is on disk (or was given up).
void finishRasterCacheWrites();

// The cache's own file names: "<16 hex digits of the drawing's hash>_<w>x<h>.rgba", and while one is
// being written "<that name>.<8 hex digits>.tmp". Nothing else in the cache folder is ever touched.
struct RasterCacheName {
    std::uint64_t hash = 0;
    bool temporary = false;
};
std::optional<RasterCacheName> parseRasterCacheName(std::string_view fileName);
std::uint64_t rasterCacheHash(std::string_view svgText);

// Cleans the cache folder (not below it): removes the temporary files older than `staleAge` (a run
// stopped mid-write left them; a younger one may be another game's write in progress) and, when
// `live` is not empty, the pictures of drawings whose hash is not in it, which no drawing of the art
// uses any more. Only regular files with the cache's own names go. Returns how many went.
std::size_t pruneRasterCache(const std::string& cacheDir, const std::unordered_set<std::uint64_t>& live,
                             std::chrono::seconds staleAge);

// Prunes the cache on a thread of its own, started at once, after reading every drawing the art
// places to learn which pictures are current; it also removes `staleFiles` that are older than the
// same age (what another writer left half-written). The destructor waits for it.
class RasterCachePruner {
public:
    static constexpr std::chrono::seconds kStaleAge{600};
    RasterCachePruner(std::string cacheDir, const ArtLibrary& art, std::vector<std::string> staleFiles);
    ~RasterCachePruner();
    RasterCachePruner(const RasterCachePruner&) = delete;
    RasterCachePruner& operator=(const RasterCachePruner&) = delete;

private:
    std::thread thread_;
};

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

/*
 * Defines SDL drawing, texture and present functions under SDL's own names, so that the program's
 * calls land here first, are noted, and then go on to the library's version found through dlsym.
 * Draw calls add to gCount only between startCounting and stopCounting, while textures and
 * presents are tracked all the time. Geometry calls are also copied whole, so that they can be
 * submitted again later. All of this state is plain globals without a lock, so drawing and reading
 * the figures belong on one thread.
 */
#include "SdlCounts.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace bench {

namespace {

bool gCounting = false;
int gWidth = 0, gHeight = 0;
DrawCount gCount;
// A function-local static is built on first use, so a texture made while other globals are still
// being constructed finds a ready map.
std::unordered_map<SDL_Texture*, std::size_t>& liveTextures() {
    static std::unordered_map<SDL_Texture*, std::size_t> live;
    return live;
}

// Passes the texture through, so a wrapper can return it directly. A null texture or a failed
// query leaves the map untouched. The size is worked out from dimensions and format: 256 x 128 at
// 4 bytes a pixel is entered as 131,072.
SDL_Texture* noteTexture(SDL_Texture* t) {
    Uint32 format = 0;
    int w = 0, h = 0;
    if (t && SDL_QueryTexture(t, &format, nullptr, &w, &h) == 0)
        liveTextures()[t] = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * SDL_BYTESPERPIXEL(format);
    return t;
}

struct P {
    float x, y;
};

// The area of a triangle's part inside the drawing area: the triangle clipped by each edge in turn.
double visibleArea(P a, P b, P c) {
    // Clipping a convex polygon by one edge adds at most one corner, so a triangle cut by four
    // edges has at most 7 and fits in 8.
    P buf1[8] = {a, b, c}, buf2[8];
    P* in = buf1;
    P* out = buf2;
    int n = 3;
    const float W = static_cast<float>(gWidth), H = static_cast<float>(gHeight);
    for (int edge = 0; edge < 4 && n > 0; ++edge) {
        auto inside = [&](P p) {
            switch (edge) {
                case 0: return p.x >= 0;
                case 1: return p.x <= W;
                case 2: return p.y >= 0;
                default: return p.y <= H;
            }
        };
        // Called only when p and q lie on opposite sides of the edge, so the divisor is never
        // zero.
        auto cross = [&](P p, P q) {
            float t;
            switch (edge) {
                case 0: t = (0 - p.x) / (q.x - p.x); break;
                case 1: t = (W - p.x) / (q.x - p.x); break;
                case 2: t = (0 - p.y) / (q.y - p.y); break;
                default: t = (H - p.y) / (q.y - p.y); break;
            }
            return P{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
        };
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const P p = in[i], q = in[(i + 1) % n];
            const bool pi = inside(p), qi = inside(q);
            // Corners are written in walking order, which the area formula needs. With a 100 x 100
            // area, (-50,0) (50,0) (50,100) cut at x = 0 becomes (0,0) (50,0) (50,100) (0,50):
            // 3,750 of the original 5,000 pixels.
            if (pi) out[m++] = p;
            if (pi != qi) out[m++] = cross(p, q);
        }
        std::swap(in, out);
        n = m;
    }
    // Shoelace formula. Its sign depends on the winding, hence the abs; a polygon clipped away
    // entirely has n = 0 and gives 0.
    double twice = 0;
    for (int i = 0; i < n; ++i) twice += static_cast<double>(in[i].x) * in[(i + 1) % n].y - static_cast<double>(in[(i + 1) % n].x) * in[i].y;
    return std::abs(twice) / 2;
}

// `stride` is in bytes, as positions may sit inside larger vertex structs. Without indices the
// vertices are taken three by three in order.
void countTriangles(const float* xy, int stride, int vertices, const void* indices, int numIndices, int indexSize) {
    ++gCount.calls;
    const int corners = indices ? numIndices : vertices;
    const int triangles = corners / 3;
    // Two triangles make a quad and an odd one rounds up: 18 indices are 6 triangles and 3 quads,
    // 9 indices are 3 triangles and 2 quads.
    gCount.quads += (triangles + 1) / 2;
    auto vertex = [&](int k) -> P {
        int v = k;
        if (indices) {
            if (indexSize == 1) v = static_cast<const std::uint8_t*>(indices)[k];
            else if (indexSize == 2) v = static_cast<const std::uint16_t*>(indices)[k];
            else v = static_cast<const std::int32_t*>(indices)[k];
        }
        // Keeps a bad index from reading outside the caller's array.
        if (v < 0 || v >= vertices) return {0, 0};
        const float* p = reinterpret_cast<const float*>(reinterpret_cast<const char*>(xy) + static_cast<std::ptrdiff_t>(v) * stride);
        return {p[0], p[1]};
    };
    for (int t = 0; t < triangles; ++t) gCount.area += visibleArea(vertex(3 * t), vertex(3 * t + 1), vertex(3 * t + 2));
}

void countRect(float x, float y, float w, float h) {
    ++gCount.calls;
    ++gCount.quads;
    // With x = -10 and w = 30 the span kept is 0 to 20. A rectangle wholly outside adds no area
    // but still counts as a call and a quad.
    const float x0 = std::max(0.0f, x), y0 = std::max(0.0f, y);
    const float x1 = std::min(static_cast<float>(gWidth), x + w), y1 = std::min(static_cast<float>(gHeight), y + h);
    if (x1 > x0 && y1 > y0) gCount.area += static_cast<double>(x1 - x0) * (y1 - y0);
}

void countDst(SDL_Renderer* r, const SDL_FRect* d) {
    // To SDL a null destination means the whole target, so the output size stands in for it.
    if (d) return countRect(d->x, d->y, d->w, d->h);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    countRect(0, 0, static_cast<float>(w), static_cast<float>(h));
}

SDL_FRect toF(const SDL_Rect* d) {
    return d ? SDL_FRect{static_cast<float>(d->x), static_cast<float>(d->y), static_cast<float>(d->w), static_cast<float>(d->h)} : SDL_FRect{};
}

template <class Fn>
Fn next(const char* name) {
    // RTLD_NEXT skips this program's own definition; a plain lookup could return the wrapper
    // itself and recurse forever. The result is null if no later definition exists, which is why
    // each wrapper tests `real`.
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// Filled by SDL_RenderGeometry alone; raw geometry and copies are counted but not kept here.
std::vector<RecordedCall>& recorded() {
    static std::vector<RecordedCall> calls;
    return calls;
}

void startCounting(int width, int height) {
    gCount = {};
    recorded().clear();
    gWidth = width;
    gHeight = height;
    gCounting = true;
}

const std::vector<RecordedCall>& recordedCalls() { return recorded(); }

// The count and the recording stay readable until the next startCounting. Stop before submitting
// the recorded calls again, or each would be appended to the list being read.
DrawCount stopCounting() {
    gCounting = false;
    return gCount;
}

namespace {
// Running totals that startCounting does not reset; for one stretch of frames, take the difference
// between two readings.
double gPresentMs = 0;
long gPresents = 0;
}  // namespace

double presentWaitMs() { return gPresentMs; }
long presentCount() { return gPresents; }

void notePresent(double ms) {
    gPresentMs += ms;
    ++gPresents;
}

std::size_t liveTextureBytes() {
    std::size_t bytes = 0;
    for (const auto& [_, b] : liveTextures()) bytes += b;
    return bytes;
}

}  // namespace bench

// SDL's own entry points, standing in for the library's. Each passes the call on unchanged.
extern "C" {

SDL_Texture* SDL_CreateTexture(SDL_Renderer* r, Uint32 format, int access, int w, int h) {
    using Fn = SDL_Texture* (*)(SDL_Renderer*, Uint32, int, int, int);
    static const Fn real = bench::next<Fn>("SDL_CreateTexture");
    return bench::noteTexture(real ? real(r, format, access, w, h) : nullptr);
}

SDL_Texture* SDL_CreateTextureFromSurface(SDL_Renderer* r, SDL_Surface* s) {
    using Fn = SDL_Texture* (*)(SDL_Renderer*, SDL_Surface*);
    static const Fn real = bench::next<Fn>("SDL_CreateTextureFromSurface");
    return bench::noteTexture(real ? real(r, s) : nullptr);
}

void SDL_DestroyTexture(SDL_Texture* t) {
    using Fn = void (*)(SDL_Texture*);
    static const Fn real = bench::next<Fn>("SDL_DestroyTexture");
    // Removed before SDL frees it, since a later texture may get the same address. Erasing an
    // unknown pointer does nothing.
    bench::liveTextures().erase(t);
    if (real) real(t);
}

// The map does not say which renderer owns a texture, so the byte total supposes one renderer at a
// time.
void SDL_DestroyRenderer(SDL_Renderer* r) {
    using Fn = void (*)(SDL_Renderer*);
    static const Fn real = bench::next<Fn>("SDL_DestroyRenderer");
    // The renderer takes its textures with it.
    bench::liveTextures().clear();
    if (real) real(r);
}

void SDL_RenderPresent(SDL_Renderer* r) {
    using Fn = void (*)(SDL_Renderer*);
    static const Fn real = bench::next<Fn>("SDL_RenderPresent");
    // Only the real call is timed, so any wait for the display inside it is included.
    const auto t0 = std::chrono::steady_clock::now();
    if (real) real(r);
    bench::notePresent(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
}

int SDL_RenderGeometry(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex* v, int nv, const int* idx, int ni) {
    using Fn = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
    static const Fn real = bench::next<Fn>("SDL_RenderGeometry");
    if (bench::gCounting && v && nv > 0) {
        bench::countTriangles(&v[0].position.x, static_cast<int>(sizeof(SDL_Vertex)), nv, idx, ni, 4);
        // Kept when there is no texture to ask.
        SDL_ScaleMode mode = SDL_ScaleModeLinear;
        if (t) SDL_GetTextureScaleMode(t, &mode);
        // Vertices and indices are copied because the caller may reuse its arrays after the call.
        // The texture is only a pointer and must still be alive when the call is replayed.
        bench::recorded().push_back({t, std::vector<SDL_Vertex>(v, v + nv), idx ? std::vector<int>(idx, idx + ni) : std::vector<int>{}, mode});
    }
    return real ? real(r, t, v, nv, idx, ni) : -1;
}

int SDL_RenderGeometryRaw(SDL_Renderer* r, SDL_Texture* t, const float* xy, int xyStride, const SDL_Color* color,
                          int colorStride, const float* uv, int uvStride, int nv, const void* idx, int ni, int idxSize) {
    using Fn = int (*)(SDL_Renderer*, SDL_Texture*, const float*, int, const SDL_Color*, int, const float*, int, int,
                       const void*, int, int);
    static const Fn real = bench::next<Fn>("SDL_RenderGeometryRaw");
    if (bench::gCounting && xy && nv > 0) bench::countTriangles(xy, xyStride, nv, idx, ni, idxSize);
    return real ? real(r, t, xy, xyStride, color, colorStride, uv, uvStride, nv, idx, ni, idxSize) : -1;
}

int SDL_RenderCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_Rect* dst) {
    using Fn = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*);
    static const Fn real = bench::next<Fn>("SDL_RenderCopy");
    if (bench::gCounting) {
        const SDL_FRect d = bench::toF(dst);
        // `d` is all zeros when dst is null, so the null itself is passed on; otherwise a
        // full-target copy would count as empty.
        bench::countDst(r, dst ? &d : nullptr);
    }
    return real ? real(r, t, src, dst) : -1;
}

int SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect* dst) {
    using Fn = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*);
    static const Fn real = bench::next<Fn>("SDL_RenderCopyF");
    if (bench::gCounting) bench::countDst(r, dst);
    return real ? real(r, t, src, dst) : -1;
}

int SDL_RenderCopyEx(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_Rect* dst, double angle,
                     const SDL_Point* center, SDL_RendererFlip flip) {
    using Fn = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*, double, const SDL_Point*, SDL_RendererFlip);
    static const Fn real = bench::next<Fn>("SDL_RenderCopyEx");
    if (bench::gCounting) {
        const SDL_FRect d = bench::toF(dst);
        bench::countDst(r, dst ? &d : nullptr);
    }
    return real ? real(r, t, src, dst, angle, center, flip) : -1;
}

int SDL_RenderCopyExF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect* dst, double angle,
                      const SDL_FPoint* center, SDL_RendererFlip flip) {
    using Fn = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*, double, const SDL_FPoint*, SDL_RendererFlip);
    static const Fn real = bench::next<Fn>("SDL_RenderCopyExF");
    if (bench::gCounting) bench::countDst(r, dst);
    return real ? real(r, t, src, dst, angle, center, flip) : -1;
}

}  // extern "C"

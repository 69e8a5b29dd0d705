/*
 * Draws a load like that of one counted game frame with plain SDL calls, in two ways. The Floor
 * constructor turns a count of quads and their area into one texture and one list of equal
 * squares, which drawFinished submits in a single call. drawRecordedFinished instead replays
 * recorded calls one by one on their own textures. Both end in finishFrame, so a timed frame
 * includes the driver's work.
 */
#include "Floor.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Session.h"

namespace bench {

namespace {
constexpr int kTextureSide = 256;
}

Floor::Floor(SDL_Renderer* r, const DrawCount& count) : ren_(r) {
    if (!ren_) return;
    // A soft disc, opaque in the middle and clear at the corners, like most of the art's pictures.
    std::vector<std::uint32_t> pixels(kTextureSide * kTextureSide);
    for (int y = 0; y < kTextureSide; ++y)
        for (int x = 0; x < kTextureSide; ++x) {
            const float dx = (x + 0.5f) / kTextureSide - 0.5f, dy = (y + 0.5f) / kTextureSide - 0.5f;
            // With the distance from the centre as d, alpha is full up to d = 1/6, falls in a
            // straight line, and is zero from d = 1/2 on; at d = 1/3 it is 0.5, stored as 127.
            const float a = std::clamp(1.5f - 3.0f * std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            const auto A = static_cast<std::uint32_t>(a * 255.0f);
            // x and y go into red and green unmasked, which fits only because the side is 256; a
            // larger texture would spill x into the alpha bits.
            pixels[static_cast<std::size_t>(y) * kTextureSide + static_cast<std::size_t>(x)] =
                (A << 24) | (static_cast<std::uint32_t>(x) << 16) | (static_cast<std::uint32_t>(y) << 8) | 0x80u;
        }
    tex_ = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kTextureSide, kTextureSide);
    // Without a texture the square list stays empty, and drawFinished then only clears and
    // presents.
    if (!tex_) return;
    SDL_UpdateTexture(tex_, nullptr, pixels.data(), kTextureSide * 4);
    SDL_SetTextureBlendMode(tex_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex_, SDL_ScaleModeLinear);

    int w = 0, h = 0;
    SDL_GetRendererOutputSize(ren_, &w, &h);
    const long n = std::max(0L, count.quads);
    if (n == 0 || w <= 0 || h <= 0) return;
    // Squares of the mean size; one larger than the drawing area is cut to it.
    const double side = std::sqrt(count.area / static_cast<double>(n));
    const float qw = static_cast<float>(std::min<double>(side, w)), qh = static_cast<float>(std::min<double>(side, h));
    std::uint32_t seed = 12345;
    // The fixed seed gives the same layout for the same size and count on each run. Subtracting
    // the square's size from the range keeps it inside the drawing area.
    auto next = [&seed](float range) {
        seed = seed * 1664525u + 1013904223u;
        return range * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    vertices_.reserve(static_cast<std::size_t>(n) * 4);
    indices_.reserve(static_cast<std::size_t>(n) * 6);
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (long i = 0; i < n; ++i) {
        const float x = next(static_cast<float>(w) - qw), y = next(static_cast<float>(h) - qh);
        const float px[4] = {x, x + qw, x + qw, x}, py[4] = {y, y, y + qh, y + qh};
        const int base = static_cast<int>(vertices_.size());
        for (int k = 0; k < 4; ++k) {
            SDL_Vertex v;
            v.position = {px[k], py[k]};
            v.color = {255, 255, 255, 255};
            v.tex_coord = {uv[k][0], uv[k][1]};
            vertices_.push_back(v);
        }
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
}

Floor::~Floor() {
    if (tex_) SDL_DestroyTexture(tex_);
}

void Floor::drawFinished() {
    if (!ren_) return;
    SDL_SetRenderDrawColor(ren_, 16, 12, 28, 255);
    SDL_RenderClear(ren_);
    if (tex_ && !vertices_.empty())
        SDL_RenderGeometry(ren_, tex_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    SDL_RenderPresent(ren_);
    finishFrame(ren_);
}

// Call this after stopCounting: while counting is on, each draw here would append to the recorded
// list, which may be the very one being walked. The texture pointers are borrowed, so the textures
// must still exist and belong to `r`.
void drawRecordedFinished(SDL_Renderer* r, const std::vector<RecordedCall>& calls) {
    if (!r) return;
    SDL_SetRenderDrawColor(r, 16, 12, 28, 255);
    SDL_RenderClear(r);
    for (const RecordedCall& c : calls) {
        // As the game does: what is queued is drawn before a texture's filtering changes.
        SDL_ScaleMode now = c.filtering;
        if (c.texture && SDL_GetTextureScaleMode(c.texture, &now) == 0 && now != c.filtering) {
            SDL_RenderFlush(r);
            SDL_SetTextureScaleMode(c.texture, c.filtering);
        }
        // A call recorded without indices goes out with a null pointer again, so its vertices are
        // taken in order, three to a triangle.
        SDL_RenderGeometry(r, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()),
                           c.indices.empty() ? nullptr : c.indices.data(), static_cast<int>(c.indices.size()));
    }
    SDL_RenderPresent(r);
    finishFrame(r);
}

}  // namespace bench

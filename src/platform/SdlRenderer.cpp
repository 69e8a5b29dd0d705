#include "platform/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <string_view>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "drawing/Drawn.h"
#include "platform/SdlHost.h"
#include "platform/SdlText.h"
#include "platform/SvgRaster.h"

namespace eng {

namespace {
// Spare rows a new page keeps for the drawings met after the first frame that packed it.
constexpr int kGrowRows = 256;
}  // namespace

std::size_t SdlRenderer::PictureKeyHash::operator()(const PictureKey& k) const {
    return std::hash<const void*>()(k.svg) ^ (std::hash<float>()(k.scale) * 0x9E3779B97F4A7C15ull);
}

SdlRenderer::SdlRenderer(SdlText& text, std::string cacheDir, float quality)
    : text_(text), cacheDir_(std::move(cacheDir)), quality_(quality), atlas_(kPageSide, kPageSide, kGrowRows),
      texts_([](SDL_Texture* t) { SDL_DestroyTexture(t); }, TextPictures::Limits{}) {
    items_.reserve(1024);
    verts_.reserve(4096);
}

SdlRenderer::~SdlRenderer() {
    if (frame_) SDL_DestroyTexture(frame_);
    releaseAll();
    texts_.clear();
    if (ren_) SDL_DestroyRenderer(ren_);
}

bool SdlRenderer::open(SDL_Window* win, bool vsync, std::string& error) {
#if defined(__GLIBC__)
    // Rasters and pages come and go in large buffers. glibc raises its threshold for giving memory
    // straight back to the system each time one is freed, after which the freed buffers stay in the
    // heap and the resident memory only grows from level to level; a fixed threshold keeps them apart.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // Naming a driver turns SDL's own batching off unless it is asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    ren_ = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!ren_) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        ren_ = SDL_CreateRenderer(win, -1, 0);
    }
    if (!ren_) {
        error = std::string("no renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(ren_, &info) == 0) {
        name_ = info.name;
        if (info.max_texture_width > 0 && info.max_texture_height > 0)
            maxTexture_ = std::min(info.max_texture_width, info.max_texture_height);
    }
    const int side = std::min(kPageSide, maxTexture_);
    atlas_ = Atlas(side, maxTexture_, kGrowRows);
    SDL_SetRenderDrawBlendMode(ren_, SDL_BLENDMODE_BLEND);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    layout();
    return true;
}

void SdlRenderer::outputSize(int& w, int& h) const {
    w = h = 0;
    if (ren_) SDL_GetRendererOutputSize(ren_, &w, &h);
}

void SdlRenderer::layout() {
    int pw = 0, ph = 0;
    outputSize(pw, ph);
    const Letterbox box = letterbox(pw, ph);
    scale_ = box.scale, ox_ = box.ox, oy_ = box.oy;
    const float raster = scale_ * quality_;
    const bool nearest = quality_ < 0.6f;
    // The pages are packed again at the new scale by the next frame.
    if (raster != rasterScale_ || nearest != nearest_) releaseAll();
    rasterScale_ = raster;
    nearest_ = nearest;
    redrawAll_ = true;
}

void SdlRenderer::setFullRedraw(bool on) {
    fullRedraw_ = on;
    redrawAll_ = true;
}

void SdlRenderer::lost(bool device) {
    redrawAll_ = true;
    // With the device went every texture; the kept frame is made again for the next frame.
    if (device && frame_) SDL_DestroyTexture(frame_), frame_ = nullptr;
}

SDL_Texture* SdlRenderer::keptFrame() {
    if (fullRedraw_) {
        if (frame_) SDL_DestroyTexture(frame_), frame_ = nullptr;
        return nullptr;
    }
    int w = 0, h = 0;
    outputSize(w, h);
    if (frame_ && (w != frameW_ || h != frameH_)) SDL_DestroyTexture(frame_), frame_ = nullptr;
    if (!frame_ && w > 0 && h > 0) {
        frame_ = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (frame_) {
            // Copied pixel for pixel, as it is.
            SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
        }
        frameW_ = w, frameH_ = h;
        redrawAll_ = true;
    }
    return frame_;
}

void SdlRenderer::setQuality(float quality) {
    quality_ = quality;
    if (ren_) layout();
}

std::size_t SdlRenderer::drawingTextureBytes() const {
    std::size_t bytes = 0;
    for (int p = 0; p < atlas_.pageSlots(); ++p)
        if (pageTex_[static_cast<std::size_t>(p)])
            bytes += static_cast<std::size_t>(atlas_.pageWidth(p)) * static_cast<std::size_t>(atlas_.pageHeight(p)) * 4;
    return bytes;
}

void SdlRenderer::releasePage(int page) {
    if (page < 0 || static_cast<std::size_t>(page) >= pageTex_.size()) return;
    if (SDL_Texture*& t = pageTex_[static_cast<std::size_t>(page)]) {
        SDL_DestroyTexture(t);
        t = nullptr;
    }
    atlas_.release(page);
}

void SdlRenderer::releaseAll() {
    for (SDL_Texture* t : pageTex_)
        if (t) SDL_DestroyTexture(t);
    pageTex_.clear();
    atlas_.clear();
    pictures_.clear();
}

// Pictures are found by what they show; a field never owns one, so a field that dies leaves
// nothing behind that a newcomer at its address could pick up.
const SdlRenderer::TextPictures::Entry* SdlRenderer::textTexture(const TextField& tf) {
    if (!text_.ready() || tf.text().empty()) return nullptr;
    const TextPictureRef ref = textPicture(tf, scale_);
    if (const TextPictures::Entry* e = texts_.find(ref, frameNo_)) return e;
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    if (SDL_Surface* out = text_.render(ref, maxTexture_)) {
        tex = SDL_CreateTextureFromSurface(ren_, out);
        if (tex) w = out->w, h = out->h;
        SDL_FreeSurface(out);
    }
    return &texts_.insert(ref, tex, w, h, frameNo_);
}

// The art sets scenery back in depth by placing it upright at a scale of whole hundredths below the
// display's. Such a drawing is rasterised at that size: drawn texel for pixel it is sharper and
// cheaper than one scaled down at every frame. Any other size (turned, stretched, close to the
// display's, or passing through in a tween) takes the display's scale, so that an animation never
// rasterises from frame to frame. The choice rests on the transform alone, never on what was drawn
// before.
float SdlRenderer::rasterScaleFor(const Matrix& m) const {
    const float sx = std::fabs(m.a) * quality_, sy = std::fabs(m.d) * quality_;
    if (std::fabs(m.b) > 1e-4f * sx || std::fabs(m.c) > 1e-4f * sy || std::fabs(sx - sy) > 1e-4f * sx) return rasterScale_;
    // A product of a few floats lands within a few millionths of its hundredth.
    const float hundredths = sx / rasterScale_ * 100.0f, whole = std::round(hundredths);
    if (whole < 50 || whole > 98 || std::fabs(hundredths - whole) > 2e-3f) return rasterScale_;
    return rasterScale_ * whole / 100.0f;
}

void SdlRenderer::collect(const DisplayObject& n, const Matrix& parent, float alpha, const Tint& tint) {
    if (!shownWithSubtree(n)) return;
    const Matrix w = parent * n.localMatrix();
    const float a = alpha * n.alpha();
    const Tint t = tint * n.tint();
    const Drawn d = drawnBy(n);
    if (d.drawing) {
        const PictureKey key{d.drawing, rasterScaleFor(w)};
        auto [it, fresh] = pictures_.try_emplace(key);
        Picture& pic = it->second;
        if (fresh) {
            pic.box = d.drawing->viewBox;
            pending_.push_back(key);
        }
        pic.lastUsed = frameNo_;
        items_.push_back({&n, &pic, nullptr, w, a, t});
    } else if (d.text) {
        items_.push_back({&n, nullptr, d.text, w, a, t});
    }
    for (auto& c : n.children()) collect(*c, w, a, t);
}

// Lets go of the pages that hold nothing shown since `liveSince`, or of every page when the screen
// changed: the pictures shown since then are packed again, and keep their pixels from now on.
void SdlRenderer::sweep(long liveSince, bool screenChanged) {
    std::vector<bool> gone(static_cast<std::size_t>(atlas_.pageSlots()), true);
    if (!screenChanged) {
        for (auto& [_, pic] : pictures_)
            if (pic.lastUsed >= liveSince)
                for (int k = 0; k < pic.count; ++k)
                    if (pic.pieces[k].page >= 0) gone[static_cast<std::size_t>(pic.pieces[k].page)] = false;
    }
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        Picture& pic = it->second;
        bool lost = false;
        for (int k = 0; k < pic.count; ++k) lost = lost || (pic.pieces[k].page >= 0 && gone[static_cast<std::size_t>(pic.pieces[k].page)]);
        if (!lost) {
            ++it;
        } else if (pic.lastUsed >= liveSince) {
            for (int k = 0; k < pic.count; ++k) pic.pieces[k].page = -1;
            pic.keep = true;
            pending_.push_back(it->first);
            ++it;
        } else {
            it = pictures_.erase(it);
        }
    }
    for (int p = 0; p < atlas_.pageSlots(); ++p)
        if (gone[static_cast<std::size_t>(p)] && atlas_.inUse(p)) releasePage(p);
}

// Cuts a drawing's raster into the pieces worth keeping, with their texels, or the raster itself
// when its pieces cover at least half of it (and the picture is not one that keeps its pixels); none
// when it could not be rasterised, which is not tried again at this scale.
bool SdlRenderer::keepPieces(const SvgInfo& svg, Picture& pic, SDL_Surface* s) {
    pic.count = 0;
    if (!s || s->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_LockSurface(s) != 0) return false;
    pic.w = s->w, pic.h = s->h;
    const auto* px = static_cast<const std::uint8_t*>(s->pixels);
    const Rect& vb = svg.viewBox;
    const float kx = vb.w / static_cast<float>(s->w), ky = vb.h / static_cast<float>(s->h);
    const std::vector<PixelRect> pieces = paintedPieces(px, s->pitch, s->w, s->h);
    std::int64_t painted = 0;
    std::size_t texels = pic.pixels.size();
    for (std::size_t i = 0; i < pieces.size() && i < pic.pieces.size(); ++i) {
        painted += static_cast<std::int64_t>(pieces[i].area());
        texels += static_cast<std::size_t>(pieces[i].w + 2) * (pieces[i].h + 2);
    }
    const bool hold = !pieces.empty() && !pic.keep && 2 * painted >= static_cast<std::int64_t>(s->w) * s->h;
    if (!hold) pic.pixels.reserve(texels);
    for (const PixelRect& r : pieces) {
        if (pic.count == pic.pieces.size()) break;
        Piece& piece = pic.pieces[pic.count++];
        piece = Piece{};
        piece.dst = {vb.x + static_cast<float>(r.x) * kx, vb.y + static_cast<float>(r.y) * ky, static_cast<float>(r.w) * kx,
                     static_cast<float>(r.h) * ky};
        piece.at = {0, 0, r.w + 2, r.h + 2};
        piece.tx = r.x, piece.ty = r.y;
        if (!hold) appendPiece(px, s->pitch, s->w, s->h, r, pic.pixels);
    }
    SDL_UnlockSurface(s);
    if (hold) pic.raster = s;
    return hold;
}

// Puts a piece's texels, border included, at `dst` on its page: from the picture's copy, or from its
// raster a band of rows at a time, so that only a band is copied; the bands overlap by their borders,
// which hold the same texels.
bool SdlRenderer::uploadPiece(SDL_Texture* to, const SDL_Rect& dst, const Picture& pic, const Piece& piece, std::size_t offset) {
    if (!pic.raster) return SDL_UpdateTexture(to, &dst, pic.pixels.data() + offset, dst.w * 4) == 0;
    constexpr int kBandRows = 128;
    const SDL_Surface* s = pic.raster;
    const auto* px = static_cast<const std::uint8_t*>(s->pixels);
    const int w = piece.at.w - 2, h = piece.at.h - 2;
    for (int y = 0; y < h; y += kBandRows) {
        const int rows = std::min(kBandRows, h - y);
        const std::vector<std::uint32_t> band = extractPiece(px, s->pitch, s->w, s->h, {piece.tx, piece.ty + y, w, rows});
        const SDL_Rect part{dst.x, dst.y + y, w + 2, rows + 2};
        if (band.empty() || SDL_UpdateTexture(to, &part, band.data(), part.w * 4) != 0) return false;
    }
    return true;
}

// Rasterises the drawings waiting for it (or takes the pixels they kept) and packs their pieces onto
// the pages with room, or new ones.
void SdlRenderer::addPictures() {
    struct Job {
        Picture* picture;
        int piece;
        std::size_t offset;  // of its texels in the picture's pixels
    };
    std::vector<Job> jobs;
    std::vector<Atlas::Size> sizes;
    // Rasterised a few at a time on every core, so that the full rasters held at once stay few.
    constexpr std::size_t kChunk = 8;
    std::vector<RasterRequest> requests;
    // Packed in an order of their own, not in the order met: the same drawings land in the same
    // places whatever brought them.
    std::sort(pending_.begin(), pending_.end(), [](const PictureKey& a, const PictureKey& b) {
        return a.svg->path != b.svg->path ? a.svg->path < b.svg->path : a.scale < b.scale;
    });
    for (std::size_t from = 0; from < pending_.size(); from += kChunk) {
        const std::size_t to = std::min(pending_.size(), from + kChunk);
        requests.clear();
        for (std::size_t i = from; i < to; ++i)
            if (const Picture& pic = pictures_[pending_[i]]; pic.pixels.empty()) requests.push_back({pending_[i].svg, pending_[i].scale});
        // Each picture is cut on the thread that rasterised it; the table is only looked up here.
        std::vector<Picture*> cut;
        for (const RasterRequest& r : requests) cut.push_back(&pictures_[{r.svg, r.scale}]);
        rasterizeSvgs(requests, cacheDir_, [&](std::size_t r, SDL_Surface* s) {
            // A raster held for its pieces is freed once they are on their pages.
            if (!keepPieces(*requests[r].svg, *cut[r], s) && s) SDL_FreeSurface(s);
        });
        for (std::size_t i = from; i < to; ++i) {
            Picture& pic = pictures_[pending_[i]];
            std::size_t offset = 0;
            for (int k = 0; k < pic.count; ++k) {
                const PixelRect& at = pic.pieces[static_cast<std::size_t>(k)].at;
                jobs.push_back({&pic, k, offset});
                sizes.push_back({at.w, at.h});
                offset += at.area();
            }
        }
    }

    const std::vector<Atlas::Slot> slots = atlas_.place(sizes);
    if (pageTex_.size() < static_cast<std::size_t>(atlas_.pageSlots())) pageTex_.resize(static_cast<std::size_t>(atlas_.pageSlots()), nullptr);
    for (int p : atlas_.opened()) {
        SDL_Texture* t = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, atlas_.pageWidth(p), atlas_.pageHeight(p));
        if (t) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, nearest_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        }
        pageTex_[static_cast<std::size_t>(p)] = t;
    }
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        Piece& piece = jobs[i].picture->pieces[static_cast<std::size_t>(jobs[i].piece)];
        const Atlas::Slot& slot = slots[i];
        SDL_Texture* to = slot.page >= 0 ? pageTex_[static_cast<std::size_t>(slot.page)] : nullptr;
        const SDL_Rect dst{slot.x, slot.y, piece.at.w, piece.at.h};
        if (!to || !uploadPiece(to, dst, *jobs[i].picture, piece, jobs[i].offset)) continue;
        const float pw = static_cast<float>(atlas_.pageWidth(slot.page)), ph = static_cast<float>(atlas_.pageHeight(slot.page));
        piece.page = slot.page;
        piece.at.x = slot.x;
        piece.at.y = slot.y;
        piece.u0 = static_cast<float>(slot.x + 1) / pw;
        piece.v0 = static_cast<float>(slot.y + 1) / ph;
        piece.u1 = static_cast<float>(slot.x + piece.at.w - 1) / pw;
        piece.v1 = static_cast<float>(slot.y + piece.at.h - 1) / ph;
    }
    for (const PictureKey& key : pending_) {
        Picture& pic = pictures_[key];
        if (pic.raster) SDL_FreeSurface(pic.raster);
        pic.raster = nullptr;
        if (!pic.keep) std::vector<std::uint32_t>().swap(pic.pixels);
    }
    pending_.clear();
}

void SdlRenderer::pushQuad(const Quad& q) {
    const float uv[4][2] = {{q.u0, q.v0}, {q.u1, q.v0}, {q.u1, q.v1}, {q.u0, q.v1}};
    for (int i = 0; i < 4; ++i) {
        SDL_Vertex v;
        v.position = {q.x[i], q.y[i]};
        v.color = {q.r, q.g, q.b, q.alpha};
        v.tex_coord = {uv[i][0], uv[i][1]};
        verts_.push_back(v);
    }
}

namespace {
void corners(const Matrix& m, const Rect& r, float x[4], float y[4]) {
    const Point p[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x + r.w, r.y + r.h}),
                        m.apply({r.x, r.y + r.h})};
    for (int i = 0; i < 4; ++i) x[i] = p[i].x, y[i] = p[i].y;
}
}  // namespace

void SdlRenderer::flush() {
    const std::size_t n = verts_.size() - runStart_;
    if (n > 0 && runTex_) {
        const std::size_t quads = n / 4;
        // The index list only grows, to the longest run seen.
        for (std::size_t q = quadIndices_.size() / 6; q < quads; ++q) {
            const int b = static_cast<int>(q * 4);
            quadIndices_.insert(quadIndices_.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        // SDL sets a texture's filtering at once, not in its queue: what is queued is drawn first.
        SDL_ScaleMode mode = SDL_ScaleModeLinear;
        if (runSampling_ >= 0 && SDL_GetTextureScaleMode(runTex_, &mode) == 0 && mode != runSampling_) {
            SDL_RenderFlush(ren_);
            SDL_SetTextureScaleMode(runTex_, static_cast<SDL_ScaleMode>(runSampling_));
        }
        SDL_RenderGeometry(ren_, runTex_, verts_.data() + runStart_, static_cast<int>(n), quadIndices_.data(),
                           static_cast<int>(quads * 6));
        ++drawCalls_;
    }
    runStart_ = verts_.size();
}

namespace {
std::uint64_t mixLook(std::uint64_t h, std::uint64_t w) {
    h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}

// Everything but the place that decides an item's pixels: what it shows, its transform and opacity.
std::uint64_t lookOf(const void* what, std::uint64_t shows, const Matrix& m, std::uint32_t colour) {
    std::uint64_t h = mixLook(mixLook(0, reinterpret_cast<std::uintptr_t>(what)), shows);
    for (const float f : {m.a, m.b, m.c, m.d, m.tx, m.ty}) h = mixLook(h, std::bit_cast<std::uint32_t>(f));
    return mixLook(h, colour);
}

std::uint64_t textShown(const TextField& tf) {
    const TextSpec& s = tf.spec();
    std::uint64_t h = std::hash<std::string_view>()(tf.text());
    h = mixLook(h, static_cast<std::uint32_t>(s.size) | (std::uint64_t{s.color} << 32));
    h = mixLook(h, static_cast<std::uint32_t>(s.width) | (std::uint64_t{static_cast<std::uint32_t>(s.outline)} << 32));
    return mixLook(h, static_cast<std::uint64_t>(s.align) | (std::uint64_t{s.bold} << 8));
}

bool reaches(const RunOrder::Box& b, const SDL_Rect& r) {
    return b.x1 > static_cast<float>(r.x) && b.x0 < static_cast<float>(r.x + r.w) && b.y1 > static_cast<float>(r.y) &&
           b.y0 < static_cast<float>(r.y + r.h);
}
}  // namespace

void SdlRenderer::emit() {
    int w = 0, h = 0;
    outputSize(w, h);
    // What an upright quad covers of the drawing area: the pixels that drawing it nearest saves.
    const auto visible = [&](const Quad& q) {
        const float x0 = std::max(0.0f, std::min(q.x[0], q.x[1])), x1 = std::min(static_cast<float>(w), std::max(q.x[0], q.x[1]));
        const float y0 = std::max(0.0f, std::min(q.y[0], q.y[3])), y1 = std::min(static_cast<float>(h), std::max(q.y[0], q.y[3]));
        return std::max(0.0f, x1 - x0) * std::max(0.0f, y1 - y0);
    };
    quads_.clear();
    quadBoxes_.clear();
    std::vector<Damage::Entry>& drawnNow = damage_.frame();
    drawnNow.clear();
    Quad q{};
    const auto add = [&](const Quad& qd) {
        RunOrder::Box box{qd.x[0], qd.y[0], qd.x[0], qd.y[0]};
        for (int k = 1; k < 4; ++k)
            box = {std::min(box.x0, qd.x[k]), std::min(box.y0, qd.y[k]), std::max(box.x1, qd.x[k]), std::max(box.y1, qd.y[k])};
        quads_.push_back(qd);
        quadBoxes_.push_back(box);
    };
    for (const Item& it : items_) {
        const std::size_t first = quads_.size();
        std::uint64_t look = 0;
        const auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        q.alpha = byte(it.alpha);
        q.r = byte(it.tint.r), q.g = byte(it.tint.g), q.b = byte(it.tint.b);
        // What a quad is drawn in: its opacity and its tint, both part of what it looks like.
        const std::uint32_t colour = q.alpha | std::uint32_t{q.r} << 8 | std::uint32_t{q.g} << 16 | std::uint32_t{q.b} << 24;
        if (it.picture) {
            const Picture& pic = *it.picture;
            look = lookOf(&pic, 0, it.m, colour);
            // A picture standing upright within a pixel of its raster's size is laid texel for pixel
            // from its raster's corner moved onto a whole pixel, by less than half of one: every
            // pixel then reads one texel's centre, the same colour whether filtered or not, and the
            // pieces abut as in the raster.
            float ox = 0, oy = 0, sx = 1, sy = 1;
            corners(it.m, pic.box, q.x, q.y);
            const bool upright = texelUpright(q.x, q.y, pic.w, pic.h);
            if (upright) {
                ox = std::round(q.x[0]), oy = std::round(q.y[0]);
                sx = q.x[1] < q.x[0] ? -1.0f : 1.0f, sy = q.y[3] < q.y[0] ? -1.0f : 1.0f;
            }
            for (int k = 0; k < pic.count; ++k) {
                const Piece& p = pic.pieces[static_cast<std::size_t>(k)];
                SDL_Texture* tex = p.page >= 0 ? pageTex_[static_cast<std::size_t>(p.page)] : nullptr;
                if (!tex) continue;
                if (upright) {
                    const float x0 = ox + sx * static_cast<float>(p.tx), x1 = x0 + sx * static_cast<float>(p.at.w - 2);
                    const float y0 = oy + sy * static_cast<float>(p.ty), y1 = y0 + sy * static_cast<float>(p.at.h - 2);
                    q.x[0] = q.x[3] = x0, q.x[1] = q.x[2] = x1;
                    q.y[0] = q.y[1] = y0, q.y[2] = q.y[3] = y1;
                } else {
                    corners(it.m, p.dst, q.x, q.y);
                }
                q.tex = tex;
                q.u0 = p.u0, q.v0 = p.v0, q.u1 = p.u1, q.v1 = p.v1;
                q.sampling = {p.page, upright, upright ? visible(q) : 0.0f};
                add(q);
            }
        } else if (const auto* t = textTexture(*it.text); t && t->picture) {
            const TextField& tf = *it.text;
            look = lookOf(&tf, textShown(tf), it.m, colour);
            const float tw = static_cast<float>(t->w) / scale_, th = static_cast<float>(t->h) / scale_;
            float x0 = 0;
            if (tf.spec().align == TextAlign::Center) x0 = -tw / 2;
            if (tf.spec().align == TextAlign::Right) x0 = -tw;
            corners(it.m, {x0, 0, tw, th}, q.x, q.y);
            q.tex = t->picture;
            q.u0 = 0, q.v0 = 0, q.u1 = 1, q.v1 = 1;
            q.sampling = {};
            add(q);
        }
        // Each quad with the pixels it can touch, rounded outward with a pixel to spare for the
        // filtered edge; a picture's pieces each by itself, so that what lies between them is left
        // alone. A piece is named by its object's address and its number: no other object of the
        // tree lies within an object's first bytes.
        const auto lo = [](float v) { return static_cast<int>(std::clamp(std::floor(v), -1.0e6f, 1.0e6f)) - 2; };
        const auto hi = [](float v) { return static_cast<int>(std::clamp(std::ceil(v), -1.0e6f, 1.0e6f)) + 2; };
        for (std::size_t i = first; i < quadBoxes_.size(); ++i) {
            const RunOrder::Box& bx = quadBoxes_[i];
            drawnNow.push_back({reinterpret_cast<const char*>(it.node) + (i - first), look, {lo(bx.x0), lo(bx.y0), hi(bx.x1), hi(bx.y1)}});
        }
    }
}

void SdlRenderer::drawQuads(const SDL_Rect* area) {
    drawn_.clear();
    for (std::size_t i = 0; i < quads_.size(); ++i)
        if (!area || reaches(quadBoxes_[i], *area)) drawn_.push_back(static_cast<std::uint32_t>(i));
    // Upright quads go nearest where that is worth a change of filtering; the runs are first
    // gathered as if every exact quad went nearest, then the plan drops the changes not worth it.
    runQuads_.clear();
    for (const std::uint32_t i : drawn_) {
        const SamplingQuad& sq = quads_[i].sampling;
        const int sampling = sq.page < 0 ? -1 : nearest_ || sq.exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        runQuads_.push_back({quads_[i].tex, sampling, quadBoxes_[i]});
    }
    order_.order(runQuads_);
    const std::vector<std::uint32_t>& seq = order_.sequence();
    planned_.clear();
    for (const std::uint32_t i : seq) planned_.push_back(quads_[drawn_[i]].sampling);
    pageNearest_.assign(pageTex_.size(), 0);
    for (std::size_t p = 0; p < pageTex_.size(); ++p) {
        SDL_ScaleMode mode = SDL_ScaleModeLinear;
        if (pageTex_[p] && SDL_GetTextureScaleMode(pageTex_[p], &mode) == 0) pageNearest_[p] = mode == SDL_ScaleModeNearest;
    }
    if (!nearest_) plan_.plan(planned_, pageNearest_);

    verts_.clear();
    runStart_ = 0;
    runTex_ = nullptr;
    runSampling_ = -1;
    for (std::size_t at = 0; at < seq.size(); ++at) {
        const Quad& qd = quads_[drawn_[seq[at]]];
        int sampling = -1;
        if (qd.sampling.page >= 0) sampling = nearest_ || plan_.nearest(at) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        if (qd.tex != runTex_ || sampling != runSampling_) {
            flush();
            runTex_ = qd.tex;
            runSampling_ = sampling;
        }
        pushQuad(qd);
    }
    flush();
}

void SdlRenderer::render(const DisplayObject* root, bool present) {
    if (!ren_) return;
    ++frameNo_;
    items_.clear();
    // Fonts that came since were missing from the texts drawn before them: those are drawn again.
    if (text_.generation() != textGeneration_) {
        textGeneration_ = text_.generation();
        texts_.clear();
        redrawAll_ = true;  // their look is the same words: only a whole frame shows the new glyphs
    }
    if (root) {
        const unsigned screen = root->engine().screenSerial();
        collect(*root, Matrix{scale_, 0, 0, scale_, ox_, oy_}, 1.0f, Tint{});
        // A new screen: what the old one alone showed goes.
        if (screen != screen_) {
            screen_ = screen;
            sweep(frameNo_, true);
            redrawAll_ = true;
        } else if (drawingTextureBytes() > kPageBudget && frameNo_ - lastBudgetSweep_ > kIdleFrames) {
            lastBudgetSweep_ = frameNo_;
            sweep(frameNo_ - kIdleFrames, false);
            // Pictures packed again elsewhere may round an edge pixel otherwise.
            redrawAll_ = true;
        }
    }
    if (!pending_.empty()) addPictures();
    emit();
    drawCalls_ = 0;
    // Whatever the tree holds beyond the stage's edges (a car driving in, confetti flying out)
    // stays out of the bars.
    const int x0 = static_cast<int>(std::lround(ox_)), y0 = static_cast<int>(std::lround(oy_));
    const SDL_Rect stage{x0, y0, static_cast<int>(std::lround(ox_ + Engine::kStageWidth * scale_)) - x0,
                         static_cast<int>(std::lround(oy_ + Engine::kStageHeight * scale_)) - y0};
    SDL_Texture* kept = keptFrame();
    if (redrawAll_ || !kept) damage_.forget(), stale_ = true;
    redrawAll_ = false;
    const std::vector<Damage::Box>& areas = damage_.changed({stage.x, stage.y, stage.x + stage.w, stage.y + stage.h});
    long painted = 0;
    for (const Damage::Box& b : areas) painted += b.area();
    // Where much changed, the frame is painted whole straight into the back buffer, which spares the
    // copy; the kept frame is painted whole again when the changes get small.
    const bool whole = painted * 100 > wholeShare_ * static_cast<long>(stage.w) * stage.h;
    if (whole || (kept && SDL_SetRenderTarget(ren_, kept) != 0)) kept = nullptr;
    SDL_SetRenderDrawColor(ren_, 16, 12, 28, 255);
    if (!kept || stale_) {
        stale_ = !kept;
        SDL_RenderClear(ren_);
        SDL_RenderSetClipRect(ren_, &stage);
        drawQuads(nullptr);
        painted_ = static_cast<long>(stage.w) * stage.h;
    } else {
        for (const Damage::Box& b : areas) {
            const SDL_Rect r{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
            SDL_RenderSetClipRect(ren_, &r);
            SDL_SetRenderDrawBlendMode(ren_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(ren_, &r);
            SDL_SetRenderDrawBlendMode(ren_, SDL_BLENDMODE_BLEND);
            drawQuads(&r);
        }
        painted_ = painted;
    }
    SDL_RenderSetClipRect(ren_, nullptr);
    if (kept) {
        SDL_SetRenderTarget(ren_, nullptr);
        SDL_RenderCopy(ren_, kept, nullptr, nullptr);
    }
    texts_.dropIdle(frameNo_);
    if (present) SDL_RenderPresent(ren_);
}

bool SdlRenderer::readPixels(std::vector<std::uint32_t>& out, int& w, int& h) {
    outputSize(w, h);
    out.resize(static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0)));
    return ren_ && !out.empty() && SDL_RenderReadPixels(ren_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4) == 0;
}

bool SdlRenderer::screenshot(const DisplayObject* root, const std::string& path) {
    if (!ren_) return false;
    render(root, false);
    int w = 0, h = 0;
    outputSize(w, h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = SDL_RenderReadPixels(ren_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
              IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    SDL_RenderPresent(ren_);
    return ok;
}

}  // namespace eng

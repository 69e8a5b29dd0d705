/*
 * Draws a tree of display objects as textured quads. render() clears the back buffer and starts
 * draw() at the root, which passes the matrix and alpha down the tree, and quad() turns stage
 * units into pixels. Drawings are kept by address and raster scale, text pictures by their
 * content. open() has to succeed before anything is drawn, and layout() sets the scales the other
 * methods rely on.
 */
#include "engine/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/SdlHost.h"
#include "engine/SdlText.h"
#include "engine/SvgRaster.h"

namespace eng {

SdlRenderer::SdlRenderer(SdlText& text, std::string cacheDir, float quality)
    : text_(text), cacheDir_(std::move(cacheDir)), quality_(quality),
      texts_([](SDL_Texture* t) { SDL_DestroyTexture(t); }, TextPictures::Limits{}) {}

SdlRenderer::~SdlRenderer() {
    // Textures belong to the renderer and go before it. The text cache is emptied by hand because
    // its own destructor would run only after the renderer is gone.
    for (auto& [_, t] : textures_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    texts_.clear();
    if (ren_) SDL_DestroyRenderer(ren_);
}

bool SdlRenderer::open(SDL_Window* win, bool vsync, std::string& error) {
    ren_ = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!ren_) {
        // SDL reads this hint while creating a renderer, so it must be set before the second
        // attempt.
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
        // A driver that reports 0 for either side leaves the default limit of 4096 in place.
        if (info.max_texture_width > 0 && info.max_texture_height > 0)
            maxTexture_ = std::min(info.max_texture_width, info.max_texture_height);
    }
    SDL_SetRenderDrawBlendMode(ren_, SDL_BLENDMODE_BLEND);
    // SDL applies this when a texture is created. It decides the filtering of text pictures;
    // texture() sets the mode of drawings itself.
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
    // At a display scale of 1.5 and quality 0.5 drawings are rasterised at 0.75. Their size on
    // screen stays the same, since quad() works from the viewBox and scale_.
    rasterScale_ = scale_ * quality_;
}

void SdlRenderer::setQuality(float quality) {
    quality_ = quality;
    if (ren_) layout();  // each picture is rasterised again at the new scale when it is next drawn
}

std::size_t SdlRenderer::drawingTextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [_, t] : textures_) {
        int w = 0, h = 0;
        if (t.tex && SDL_QueryTexture(t.tex, nullptr, nullptr, &w, &h) == 0) bytes += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    }
    return bytes;
}

SDL_Texture* SdlRenderer::texture(const SvgInfo& svg) {
    // The key is the address of the SvgInfo, so changed content at the same address and scale
    // would still show the old texture.
    Tex& t = textures_[&svg];
    // Also a drawing that would not rasterise at this scale: it is not tried again every frame.
    if (t.scale == rasterScale_) return t.tex;
    if (t.tex) SDL_DestroyTexture(t.tex);
    t.tex = nullptr;
    t.scale = rasterScale_;
    if (SDL_Surface* s = rasterizeSvg(svg, rasterScale_, cacheDir_)) {
        t.tex = SDL_CreateTextureFromSurface(ren_, s);
        if (t.tex) {
            SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t.tex, quality_ < 0.6f ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        }
        SDL_FreeSurface(s);
    }
    return t.tex;
}

// Pictures are found by what they show; a field never owns one, so a field that dies leaves
// nothing behind that a newcomer at its address could pick up.
const SdlRenderer::TextPictures::Entry* SdlRenderer::textTexture(const TextField& tf) {
    if (!text_.ready() || tf.text().empty()) return nullptr;
    // Text is made at the full display scale; the quality setting does not reach it.
    const TextPictureRef ref = textPicture(tf, scale_);
    if (const TextPictures::Entry* e = texts_.find(ref, frameNo_)) return e;
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    if (SDL_Surface* out = text_.render(ref, maxTexture_)) {
        tex = SDL_CreateTextureFromSurface(ren_, out);
        if (tex) w = out->w, h = out->h;
        SDL_FreeSurface(out);
    }
    // A failed render is stored as well, with a null picture and size 0, which is why draw() tests
    // the picture too.
    return &texts_.insert(ref, tex, w, h, frameNo_);
}

void SdlRenderer::quad(SDL_Texture* tex, const Matrix& m, Rect r, float a) {
    // The stage-to-pixel matrix stands on the left, so it is applied after the node's own
    // transform.
    const Matrix d = Matrix{scale_, 0, 0, scale_, ox_, oy_} * m;
    const Point p[4] = {d.apply({r.x, r.y}), d.apply({r.x + r.w, r.y}), d.apply({r.x + r.w, r.y + r.h}),
                        d.apply({r.x, r.y + r.h})};
    // Clamping keeps the cast in range, and the added half rounds: 0.5 becomes 128.
    const Uint8 al = static_cast<Uint8>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
    SDL_Vertex v[4];
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        v[i].position = {p[i].x, p[i].y};
        v[i].color = {255, 255, 255, al};
        v[i].tex_coord = {uv[i][0], uv[i][1]};
    }
    // Two triangles share the diagonal from corner 0 to corner 2.
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(ren_, tex, v, 4, idx, 6);
}

void SdlRenderer::draw(const DisplayObject& n, const Matrix& parent, float alpha) {
    // Returning here skips the children too, so a hidden node hides its whole subtree.
    if (!n.visible() || n.alpha() <= 0.0f) return;
    const Matrix w = parent * n.localMatrix();
    const float a = alpha * n.alpha();
    if (n.kind() == NodeKind::Shape) {
        const Shape& sh = static_cast<const Shape&>(n);
        if (sh.svg())
            if (SDL_Texture* t = texture(*sh.svg())) quad(t, w, sh.svg()->viewBox, a);
    } else if (n.kind() == NodeKind::Text) {
        const TextField& tf = static_cast<const TextField&>(n);
        if (const auto* t = textTexture(tf); t && t->picture) {
            // Back from pixels to stage units, because quad() multiplies by scale_ again: a
            // picture 300 pixels wide at scale 1.5 is 200 units. Centred text then starts at -100
            // and right-aligned text at -200 from the field's origin.
            const float tw = static_cast<float>(t->w) / scale_, th = static_cast<float>(t->h) / scale_;
            float x0 = 0;
            if (tf.spec().align == TextAlign::Center) x0 = -tw / 2;
            if (tf.spec().align == TextAlign::Right) x0 = -tw;
            quad(t->picture, w, {x0, 0, tw, th}, a);
        }
    }
    // Children come after their parent's own picture and so lie on top of it, later siblings over
    // earlier ones.
    for (auto& c : n.children()) draw(*c, w, a);
}

void SdlRenderer::render(const DisplayObject* root, bool present) {
    if (!ren_) return;
    ++frameNo_;
    SDL_SetRenderDrawColor(ren_, 16, 12, 28, 255);
    SDL_RenderClear(ren_);
    if (root) draw(*root, Matrix{}, 1.0f);
    // Runs after the drawing, when the pictures used in this frame have been looked up under its
    // number.
    texts_.dropIdle(frameNo_);
    if (present) SDL_RenderPresent(ren_);
}

bool SdlRenderer::screenshot(const DisplayObject* root, const std::string& path) {
    if (!ren_) return false;
    // Not presented yet: SDL does not promise what the back buffer holds after a present, so the
    // pixels are read first.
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

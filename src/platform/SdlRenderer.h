// SdlRenderer: draws the display tree letterboxed into a window through SDL's OpenGL renderer, and
// nothing outside the stage: the bars beside or above it stay their colour whatever the tree holds.
// Drawings are rasterised at the display scale when first drawn, or, where one stands upright set
// back at a scale of whole hundredths below the display's (as the art places scenery in depth), at
// that size too (and kept on disk, keyed by their content and size, so that a second start does not
// rasterise again), trimmed to what they paint and packed on shared atlas pages: all the drawings a
// frame meets for the first time are rasterised and packed together before it is drawn, so a new
// screen's first frame is complete. A frame's pieces go into as few runs of one page and one
// filtering as their overlaps allow, one draw call each, so that every pixel is painted in stacking
// order; upright pieces at their own size are laid texel for pixel on whole pixels, where the nearest
// texel and filtering read the same colours, and are drawn from the nearest texel where that pays
// (see Sampling.h). Text fields' pictures are found by what they show and drawn from textures of
// their own.
//
// A frame is a function of the tree and the quality: which raster a drawing is drawn from depends
// only on how the tree shows it now, the filtering a page was left with changes no pixel, and a
// screen's first frame packs what it shows in the same places whatever came before. Limit: a
// drawing met later in a screen goes where its page has room, and filtered there (turned or
// scaled) it may round a few edge pixels one level otherwise than elsewhere on a page.
//
// Only what changed is painted: the frame is kept in a texture, and the areas where the quads' looks
// or places differ from the last frame's are cleared and painted again, clipped, with every quad that
// reaches into them, in stacking order; scissoring leaves every pixel inside the clip as unclipped
// drawing paints it. OpenGL rasterises into a texture upside down from the back buffer, so an edge
// that falls exactly on a row of pixel centres may fill that row in one and not in the other: the
// kept frame is painted whole into the texture too, and so matches the frames painted in part over it
// exactly. A frame where most of the stage changed is painted whole straight into the back buffer,
// which spares the copy, and the texture is painted whole again once the changes get small.
//
// Memory: when the screen changes every page goes, and the new screen's first frame packs afresh all
// it shows. The pictures that frame still shows from the screen before (the frame, the heads-up
// display, a transition, a character every level has) keep their trimmed pixels from then on, so
// that they are packed again without rasterising; they let them go at the first change of screen
// that does not show them. Past a budget, pages holding nothing shown for a while go too. A steady
// frame allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "drawing/Atlas.h"
#include "drawing/Damage.h"
#include "engine/Engine.h"
#include "drawing/Sampling.h"
#include "drawing/TextPictures.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;

namespace eng {

class SdlText;

class SdlRenderer {
public:
    SdlRenderer(SdlText& text, std::string cacheDir, float quality);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Makes the renderer for `win` (OpenGL, else SDL's software one). False with a message when none.
    bool open(SDL_Window* win, bool vsync, std::string& error);
    bool ready() const { return ren_ != nullptr; }
    const std::string& name() const { return name_; }
    int maxTextureSide() const { return maxTexture_; }

    // Follows the drawing area's size: call after the window's size changed.
    void layout();
    // The raster scale factor: 0.5 rasterises at half the display scale with plain filtering.
    void setQuality(float quality);
    // Draws the tree and shows it when `present`. The frame is kept in a texture of the drawing
    // area's size, and only the areas whose pixels changed since it are painted again, then the
    // whole of it is copied to the screen; drawn in full, it goes straight to the back buffer.
    void render(const DisplayObject* root, bool present);
    // Paints every frame in full (a way to compare; the browser's canvas, where a copy costs more
    // than it saves).
    void setFullRedraw(bool on);
    // Past this share of the stage in percent, a frame is painted whole straight into the back buffer:
    // that costs less than the clipped passes over the areas and the kept frame's copy (under software
    // OpenGL the copy costs about four tenths of a whole frame, and painting part of the stage a little
    // more than its share).
    void setWholeShare(int percent) { wholeShare_ = percent; }
    static constexpr int kWholeShare = 35;
    // The kept frame is spoiled (the device lost the targets' pixels) or gone with the device.
    void lost(bool device);
    // Reads the drawing area of the last frame drawn, as 0xAARRGGBB a pixel, row by row.
    bool readPixels(std::vector<std::uint32_t>& out, int& w, int& h);
    bool screenshot(const DisplayObject* root, const std::string& pngPath);
    // Bytes held by the atlas pages of the art's drawings (four a texel).
    std::size_t drawingTextureBytes() const;
    // The drawing area's pixel size.
    void outputSize(int& w, int& h) const;

    // The draw calls the last frame took.
    int drawCalls() const { return drawCalls_; }
    // Pixels of the stage the last frame painted (all of it when drawn in full).
    long paintedPixels() const { return painted_; }

    // Pages are this wide and at most this tall; a larger piece gets a page of its own.
    static constexpr int kPageSide = 2048;
    // Past this many bytes of pages, what has not been shown for kIdleFrames frames is let go.
    static constexpr std::size_t kPageBudget = std::size_t{128} << 20;
    static constexpr long kIdleFrames = 150;

private:
    struct Piece {
        int page = -1;  // -1: not drawn (it could not be placed)
        PixelRect at;   // on the page, its border included
        int tx = 0, ty = 0;  // its first texel's place in the drawing's raster
        Rect dst;       // in the drawing's own units
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    };
    // A drawing at the present raster scale. No pieces once rasterised: nothing to draw (wholly
    // transparent, or it would not rasterise, and is not tried again at this scale).
    struct Picture {
        Rect box;         // the drawing's viewBox
        int w = 0, h = 0;  // its raster's size
        long lastUsed = 0;
        bool keep = false;  // shown by the last two screens: its pixels stay for the next page
        std::uint8_t count = 0;
        std::array<Piece, 4> pieces;
        std::vector<std::uint32_t> pixels;  // each piece's texels in turn, border included, while kept
        // Between rasterising and packing, a raster mostly painted is held itself instead of a copy
        // of its pieces: a copy would double the memory a screen's drawings take while they load.
        SDL_Surface* raster = nullptr;
    };
    // One entry of the frame's list, in stacking order.
    struct Item {
        const DisplayObject* node = nullptr;
        const Picture* picture = nullptr;
        const TextField* text = nullptr;
        Matrix m;  // to the drawing area's pixels
        float alpha = 1;
        Tint tint;
    };
    using TextPictures = TextPictureCache<SDL_Texture*>;
    // A drawing at one raster scale (pixels a drawing unit).
    struct PictureKey {
        const SvgInfo* svg = nullptr;
        float scale = 0;
        bool operator==(const PictureKey&) const = default;
    };
    struct PictureKeyHash {
        std::size_t operator()(const PictureKey& k) const;
    };

    void collect(const DisplayObject& n, const Matrix& parent, float alpha, const Tint& tint);
    float rasterScaleFor(const Matrix& m) const;
    void sweep(long liveSince, bool screenChanged);
    // True when the picture holds on to `raster` until its pieces are on their pages.
    bool keepPieces(const SvgInfo& svg, Picture& pic, SDL_Surface* raster);
    void addPictures();
    bool uploadPiece(SDL_Texture* to, const SDL_Rect& dst, const Picture& pic, const Piece& piece, std::size_t offset);
    void releasePage(int page);
    void releaseAll();
    // The frame's quads, and what each object draws for the damage.
    void emit();
    // Draws the quads that reach into `area` (all of them when null) in stacking order.
    void drawQuads(const SDL_Rect* area);
    // The texture the frame is kept in, made for the drawing area's size; null when drawn in full.
    SDL_Texture* keptFrame();
    // A quad of the frame, in stacking order, before its run is known.
    struct Quad {
        SDL_Texture* tex = nullptr;
        float x[4], y[4];  // pixels: top-left, top-right, bottom-right, bottom-left of its texels
        float u0, v0, u1, v1;
        std::uint8_t r, g, b, alpha;
        SamplingQuad sampling;
    };
    void pushQuad(const Quad& q);
    void flush();
    const TextPictures::Entry* textTexture(const TextField& tf);

    SdlText& text_;
    std::string cacheDir_;
    float quality_ = 1;
    SDL_Renderer* ren_ = nullptr;
    std::string name_;
    int maxTexture_ = 4096;
    float scale_ = 1, ox_ = 0, oy_ = 0;  // stage to drawing area
    float rasterScale_ = 1;
    bool nearest_ = false;
    long frameNo_ = 0;
    unsigned screen_ = 0;
    long lastBudgetSweep_ = 0;
    int drawCalls_ = 0;
    long painted_ = 0;
    bool fullRedraw_ = false;
    long wholeShare_ = kWholeShare;
    SDL_Texture* frame_ = nullptr;  // the last frame, when kept
    int frameW_ = 0, frameH_ = 0;
    bool redrawAll_ = true;  // the last frame drawn is no measure of the next (new screen, size, pages)
    bool stale_ = true;      // the kept frame does not hold the last frame drawn
    Damage damage_;

    Atlas atlas_;
    std::vector<SDL_Texture*> pageTex_;  // by atlas page
    std::unordered_map<PictureKey, Picture, PictureKeyHash> pictures_;
    TextPictures texts_;
    unsigned textGeneration_ = 0;  // the text engine's, when the pictures in texts_ were drawn

    // Kept across frames, so that a steady frame allocates nothing.
    std::vector<Item> items_;
    std::vector<PictureKey> pending_;
    std::vector<Quad> quads_;
    std::vector<RunOrder::Box> quadBoxes_;  // by quad of the frame
    std::vector<std::uint32_t> drawn_;     // the quads of one area
    std::vector<SamplingQuad> planned_;  // the quads' sampling, in drawing order
    std::vector<RunOrder::Quad> runQuads_;
    RunOrder order_;
    std::vector<std::uint8_t> pageNearest_;
    SamplingPlan plan_;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> quadIndices_;
    std::size_t runStart_ = 0;
    SDL_Texture* runTex_ = nullptr;
    int runSampling_ = 0;  // an SDL_ScaleMode for a page's run; -1 leaves the texture's own
};

}  // namespace eng

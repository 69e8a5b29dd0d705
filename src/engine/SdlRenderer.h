// SdlRenderer: draws the display tree letterboxed into a window through SDL's OpenGL renderer.
// Drawings are rasterised at the display scale when first drawn and kept as textures (and on disk,
// keyed by their content and scale, so that a second start does not rasterise again); text fields'
// pictures are found by what they show.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/TextPictures.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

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
    // Draws the tree into the back buffer, and shows it when `present`.
    void render(const DisplayObject* root, bool present);
    bool screenshot(const DisplayObject* root, const std::string& pngPath);
    // Bytes held by the textures of the art's drawings (four a pixel).
    std::size_t drawingTextureBytes() const;
    // The drawing area's pixel size.
    void outputSize(int& w, int& h) const;

private:
    struct Tex {
        SDL_Texture* tex = nullptr;
        float scale = 0;
    };
    using TextPictures = TextPictureCache<SDL_Texture*>;

    SDL_Texture* texture(const SvgInfo& svg);
    const TextPictures::Entry* textTexture(const TextField& tf);
    void quad(SDL_Texture* tex, const Matrix& m, Rect r, float a);
    void draw(const DisplayObject& n, const Matrix& parent, float alpha);

    SdlText& text_;
    std::string cacheDir_;
    float quality_ = 1;
    SDL_Renderer* ren_ = nullptr;
    std::string name_;
    int maxTexture_ = 4096;
    float scale_ = 1, ox_ = 0, oy_ = 0;  // stage to drawing area
    float rasterScale_ = 1;
    long frameNo_ = 0;
    std::unordered_map<const SvgInfo*, Tex> textures_;
    TextPictures texts_;
};

}  // namespace eng

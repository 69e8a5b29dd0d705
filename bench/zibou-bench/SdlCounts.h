// What the game hands SDL, counted by the benchmark program standing in for SDL's drawing and texture
// entry points (each passes the call on unchanged): so the figures are of what the renderer really
// submits and holds, however it batches, packs or caches.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace bench {

// One frame: how many textured quads, in how many draw calls, covering how much of the drawing area.

struct DrawCount {
    long calls = 0;
    long quads = 0;
    double area = 0;  // pixels, of the parts of the quads that fall inside the drawing area
};

// One textured draw call of a counted frame, kept so that the same sprites can be drawn again bare.
struct RecordedCall {
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_ScaleMode filtering = SDL_ScaleModeLinear;  // the texture's, when the call was made
};

// Counts the calls made between start and stop; `width` x `height` is the drawing area. The
// SDL_RenderGeometry calls of that span are recorded (recordedCalls) until the next start.
void startCounting(int width, int height);
DrawCount stopCounting();
const std::vector<RecordedCall>& recordedCalls();

// The wall time spent in SDL_RenderPresent, in milliseconds, and the presents, since the program began:
// what showing a frame waits for (the display's refresh or SDL's own timer).
double presentWaitMs();
long presentCount();

// Bytes of the textures made and not yet destroyed, whatever they hold (drawings, text, pages).
std::size_t liveTextureBytes();

}  // namespace bench

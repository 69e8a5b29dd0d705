// zibou-floor: the least a start of the game can cost. It opens the window and the renderer the game
// opens (the same driver, flags, size and hints), draws one frame of a single textured quad, shows it and then
// only waits for the window to be closed or for a stop signal. zibou-bench times its first frame with
// the same probe as the game's, so that the two starts are measured alike.
#include <SDL.h>
#include <signal.h>

namespace {

volatile sig_atomic_t g_stop = 0;
void onStop(int) { g_stop = 1; }

}  // namespace

int main(int, char**) {
    signal(SIGTERM, onStop);
    signal(SIGINT, onStop);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* win = SDL_CreateWindow("Zibou", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768,
                                       SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!win) return 1;
    SDL_Renderer* ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!ren) return 1;
    SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // One picture, blended and filtered as the game's sprites are: the first use of that way of drawing
    // is part of any first frame.
    constexpr int kSide = 64;
    static Uint32 pixels[kSide * kSide];
    for (int i = 0; i < kSide * kSide; ++i) pixels[i] = 0x80ffc800u | static_cast<Uint32>(i & 0xff);
    SDL_Texture* tex = SDL_CreateTexture(ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    if (!tex) return 1;
    SDL_UpdateTexture(tex, nullptr, pixels, kSide * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
    SDL_RenderClear(ren);
    const SDL_Vertex quad[4] = {{{100, 100}, {255, 255, 255, 255}, {0, 0}},
                                {{900, 100}, {255, 255, 255, 255}, {1, 0}},
                                {{900, 700}, {255, 255, 255, 255}, {1, 1}},
                                {{100, 700}, {255, 255, 255, 255}, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(ren, tex, quad, 4, indices, 6);
    SDL_RenderPresent(ren);
    while (!g_stop) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, 100) && e.type == SDL_QUIT) break;
    }
    SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}

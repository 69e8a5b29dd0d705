/*
 * Sets up and tears down one game inside the benchmark's process. The constructor fills the engine
 * with art and classes, brings up the host, then creates the game and makes it the engine's root;
 * the destructor undoes this from the game's side. Drawing goes through the host and ends in a
 * one-pixel read-back, so a caller's clock also covers the driver's work.
 */
#include "app/Classes.h"
#include "Session.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>
#include <vector>

#include "shell/SoundControl.h"

namespace bench {

namespace {

// The host keeps its window to itself; the one window of the process is the one it draws in.
SDL_Renderer* findRenderer() {
    if (SDL_Window* w = SDL_GL_GetCurrentWindow())
        if (SDL_Renderer* r = SDL_GetRenderer(w)) return r;
    // SDL gives window ids from 1 upwards and 0 means none; the bound ends the search when no
    // window has a renderer.
    for (Uint32 id = 1; id < 256; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id))
            if (SDL_Renderer* r = SDL_GetRenderer(w)) return r;
    return nullptr;
}

}  // namespace

Session::Session(const SessionOptions& o) {
    std::vector<eng::Problem> problems;
    engine_.art().loadFolder(o.assets + "/art", problems);
    RegisterAllClasses(engine_.registry());
    engine_.random().seed(o.seed);
    eng::HostOptions ho;
    ho.headless = !o.window;
    ho.audio = o.window && !o.sounds.empty();
    ho.soundRoot = o.sounds;
    ho.cacheDir = o.cacheDir;
    // As the game does: ZIBOU_FULL_REDRAW=1 paints every frame whole, to set the two ways side by side.
    const char* full = std::getenv("ZIBOU_FULL_REDRAW");
    ho.fullRedraw = full && std::string_view(full) != "0";
    ok_ = host_.init(engine_, ho, error_);
    if (ok_) renderer_ = findRenderer();
    // A host without a renderer counts as a failed start, since the read-back and the floor need
    // one. Callers check ok() before measuring.
    if (ok_ && !renderer_) {
        ok_ = false;
        error_ = "the host's renderer was not found";
    }
    masks_ = std::make_unique<eng::RasterMasks>(o.cacheDir);
    engine_.setPixelHitTester(masks_.get());
    SoundControl::Bind(&engine_);
    game_ = std::make_shared<Game>(engine_, Game::Config{o.storeDir, o.assets + "/strings"});
    engine_.setRoot(game_);
    game_->Start();
    engine_.activate();
}

Session::~Session() {
    // The game was built on a reference to engine_, so it is released here while the engine still
    // exists.
    SoundControl::Bind(nullptr);
    engine_.setRoot(nullptr);
    game_.reset();
}

void Session::drawFinished() {
    host_.renderFrame();
    finishFrame(renderer_);
}

void finishFrame(SDL_Renderer* r) {
    if (!r) return;
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

long countObjects(const eng::DisplayObject* root) {
    if (!root) return 0;
    long n = 1;
    for (const auto& c : root->children()) n += countObjects(c.get());
    return n;
}

}  // namespace bench

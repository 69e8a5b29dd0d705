// One start of the game inside the benchmark: a fresh engine, host, renderer and game on the shipped
// art, with a raster cache folder of the caller's choosing, so that "cold" can mean a cache and a
// renderer that hold nothing yet.
#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "platform/SdlHost.h"
#include "platform/SvgRaster.h"
#include "shell/Game.h"

struct SDL_Renderer;

namespace bench {

struct SessionOptions {
    std::string assets;    // the checkout's assets folder (art/, strings/)
    std::string cacheDir;  // raster cache
    std::string storeDir;  // where the game's record is kept
    bool window = false;   // a window shown as in play (else the headless, hidden one)
    std::string sounds;    // with a window: the folder of Sound/, Music/, Ambiance/ to play from; empty for silence
    unsigned long long seed = 1;
};

class Session {
public:
    explicit Session(const SessionOptions& opts);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    eng::Engine& engine() { return engine_; }
    eng::SdlHost& host() { return host_; }
    Game& game() { return *game_; }
    // The SDL renderer the host draws with, for the bare loop and the read-back.
    SDL_Renderer* renderer() const { return renderer_; }

    // Draws and shows a frame, then waits until the driver has finished it.
    void drawFinished();
    // Lets the frames queued by a load run, as the tick that asked for the load would.
    void settle() { engine_.settle(); }

private:
    eng::Engine engine_;
    eng::SdlHost host_;
    std::unique_ptr<eng::RasterMasks> masks_;
    std::shared_ptr<Game> game_;
    SDL_Renderer* renderer_ = nullptr;
    bool ok_ = false;
    std::string error_;
};

// Waits until everything drawn so far is finished, by reading one pixel back.
void finishFrame(SDL_Renderer* r);

// The number of display objects in the tree under `root`, itself included.
long countObjects(const eng::DisplayObject* root);

}  // namespace bench

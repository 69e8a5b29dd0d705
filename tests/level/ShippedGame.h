// A running game over the shipped art, started in a level, with the painted-pixel hit test of play.
#pragma once

#include "platform/SvgRaster.h"
#include "shell/GameWorld.h"

struct ShippedGame : GameWorld {
    TempFolder dir;
    eng::RasterMasks masks{std::string(ZIBOU_BINARY_DIR) + "/raster-cache-tests"};
    ShippedGame(int level, std::uint64_t seed) : GameWorld(R"({"symbols":{}})") {
        w.e.art().loadFolder(std::string(ZIBOU_SOURCE_DIR) + "/assets/art", w.problems);
        w.e.setPixelHitTester(&masks);
        w.e.random().seed(seed);
        start(dir.path.string(), "en", level);
        w.ticks(1);
    }
    ~ShippedGame() {
        w.e.setRoot(nullptr);
        game.reset();
    }
    eng::DisplayObject* scene(int level) { return game->findPath("ContainerMain/Level" + std::to_string(level)); }
};

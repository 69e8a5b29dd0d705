// Cost of one tick (and the heap allocations it makes) and of drawing one frame for every level on the
// shipped art, with the renderer used for play (OpenGL through the offscreen driver), and the cost of
// building each level's scene.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/Classes.h"
#include "AllocationCounter.h"

#include "engine/Engine.h"
#include "platform/SdlHost.h"
#include "platform/SvgRaster.h"
#include "shell/Game.h"
#include "shell/SoundControl.h"

namespace {

struct Shipped {
    eng::Engine e;
    eng::SdlHost host;
    std::unique_ptr<eng::RasterMasks> masks;
    std::shared_ptr<Game> game;
    std::filesystem::path data = std::filesystem::temp_directory_path() / "zibou-bench";
    bool ok = false;

    Shipped() {
        std::vector<eng::Problem> p;
        e.art().loadFolder(std::string(ZIBOU_BENCH_ASSETS) + "/art", p);
        RegisterAllClasses(e.registry());
        eng::HostOptions ho;
        ho.headless = true;
        ho.cacheDir = (data / "cache").string();
        std::string err;
        ok = host.init(e, ho, err);
        masks = std::make_unique<eng::RasterMasks>(ho.cacheDir);
        e.setPixelHitTester(masks.get());
        SoundControl::Bind(&e);
        game = std::make_shared<Game>(e, Game::Config{(data / "store").string(), ""});
        e.setRoot(game);
        game->Start();
    }
    ~Shipped() {
        SoundControl::Bind(nullptr);
        e.setRoot(nullptr);
    }
    static Shipped& get() {
        static Shipped s;
        return s;
    }
};

void BM_LevelTick(benchmark::State& state) {
    Shipped& s = Shipped::get();
    s.game->LoadLevel(static_cast<int>(state.range(0)));
    // Ten seconds of play first: a level's first seconds grow lists to their size and meet every
    // effect kind once; what is measured is the ticks after that.
    for (int i = 0; i < 300; ++i) s.e.tick();
    TimeTicksCountingAllocations(state, [&s] { s.e.tick(); });
}
BENCHMARK(BM_LevelTick)->DenseRange(1, 16)->Unit(benchmark::kMicrosecond);

void BM_LevelDraw(benchmark::State& state) {
    Shipped& s = Shipped::get();
    if (!s.ok) {
        state.SkipWithError("no renderer");
        return;
    }
    s.game->LoadLevel(static_cast<int>(state.range(0)));
    s.host.renderFrame();  // rasterises and uploads what the level shows
    for (auto _ : state) s.host.renderFrame();
    state.SetLabel(s.host.rendererName());
}
BENCHMARK(BM_LevelDraw)->DenseRange(1, 16)->Unit(benchmark::kMillisecond);

// What each quality setting costs in texture memory and in drawing time, on the zoo.
void BM_QualityDraw(benchmark::State& state) {
    Shipped& s = Shipped::get();
    if (!s.ok) {
        state.SkipWithError("no renderer");
        return;
    }
    const int q = static_cast<int>(state.range(0));
    s.host.setQuality(q);
    s.game->LoadLevel(1);
    s.host.renderFrame();
    for (auto _ : state) s.host.renderFrame();
    state.counters["texture_mb"] = static_cast<double>(s.host.drawingTextureBytes()) / (1024.0 * 1024.0);
    state.SetLabel(q == 1 ? "low" : q == 2 ? "medium" : "high");
    s.host.setQuality(3);
}
BENCHMARK(BM_QualityDraw)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

void BM_LevelLoad(benchmark::State& state) {
    Shipped& s = Shipped::get();
    for (auto _ : state) s.game->LoadLevel(static_cast<int>(state.range(0)));
}
BENCHMARK(BM_LevelLoad)->DenseRange(1, 16)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

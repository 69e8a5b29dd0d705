// Cost of one tick of a scene of 500 scripted scenery instances, and the heap allocations that tick
// makes once the scene is steady (it must make none). The instances idle the way the catalogue's kinds
// do: random starts, loops back to a label, chance gates, placing and resizing themselves, telling a
// sibling to play, shaking the scene and resting on a stop, each with an animated drawing and a child
// clip. Global new and delete are counted for the whole program; only the ticks in the timed loop count.
#include <benchmark/benchmark.h>

#include "app/Classes.h"
#include "AllocationCounter.h"
#include "engine/Engine.h"
#include "scenery/SceneryClasses.h"
#include "shell/SoundControl.h"

namespace {

using namespace scenery;

const char* kArt = R"({"symbols":{
  "Blink":  {"frames": 12, "layers": [{"svg": "dot.svg", "keys": [{"f": 1, "sx": 1}, {"f": 12, "sx": 0.2}]}]},
  "Bench_Eye":     {"frames": 120, "labels": {"Loop": 2},
                    "layers": [{"svg": "dot.svg", "keys": [{"f": 1, "y": 0}, {"f": 60, "y": 8, "ease": "inout"}, {"f": 120, "y": 0}]},
                               {"symbol": "Blink", "name": "lid"}]},
  "Bench_Gem":     {"frames": 20, "layers": [{"svg": "dot.svg", "keys": [{"f": 1, "r": 0}, {"f": 20, "r": 90}]}]},
  "Bench_Flake":   {"frames": 200, "labels": {"Loop": 20},
                    "layers": [{"svg": "dot.svg", "keys": [{"f": 1, "y": 0}, {"f": 200, "y": 700}]}]},
  "Bench_Ghost":   {"frames": 100, "labels": {"Loop": 2, "Touch": 91}, "hit": {"rect": [-20, -20, 40, 40]},
                    "layers": [{"svg": "dot.svg", "keys": [{"f": 1, "a": 1}, {"f": 50, "a": 0.5}, {"f": 90, "a": 1}]}]},
  "Bench_Rock":    {"frames": 90, "hit": {"rect": [-20, -20, 40, 40]}, "layers": [{"svg": "dot.svg"}]},
  "Bench_Star":    {"frames": 40, "layers": [{"svg": "dot.svg", "keys": [{"f": 1, "sx": 1}, {"f": 40, "sx": 1.5}]}]},
  "Bench_Lamp":    {"frames": 30, "labels": {"ON": 10}, "layers": [{"svg": "dot.svg"}]},
  "Bench_Scene":   {}
}})";

void registerKinds(eng::Registry& r) {
    RegisterKind(r, {{"Bench_Eye"}, Behaviour::Plain, {{1, {randomStart(2, 120)}}, {120, {goPlay("Loop")}}}});
    RegisterKind(r, {{"Bench_Gem"}, Behaviour::Plain, {{3, {chance(30, {play()}, {goPlay(1)})}}}});
    RegisterKind(r, {{"Bench_Flake"},
                     Behaviour::Plain,
                     {{1, {resize({0.5f, 1}), randomStart(1, 200)}}, {176, {goPlay("Loop")}}}});
    RegisterKind(r, {{"Bench_Ghost"},
                     Behaviour::Meca_Touch_Only,
                     {{1, {place({0, 1000}, {300, 600})}}, {90, {goPlay("Loop")}}, {100, {turn({-5, 5})}}}});
    RegisterKind(r, {{"Bench_Rock"}, Behaviour::Plain, {{45, {shake(2, 0.7f), coinFlip({}, {bringToFront()})}}}});
    RegisterKind(r, {{"Bench_Star"}, Behaviour::Plain, {{20, {tellSibling("lamp", goPlay("ON"))}}}});
    RegisterKind(r, {{"Bench_Lamp"}, Behaviour::Meca_Touch_Play, {{1, {stop()}}, {29, {stop()}}}});
}

struct Scene {
    eng::Engine e;
    std::shared_ptr<eng::Clip> root = std::make_shared<eng::Clip>(e, nullptr);

    explicit Scene(int instances) {
        std::vector<eng::Problem> problems;
        e.art().addSvg("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-10 -10 20 20"><circle r="9"/></svg>)");
        e.art().loadText(kArt, "bench.json", problems);
        RegisterSceneryClasses(e.registry());
        registerKinds(e.registry());
        SoundControl::Bind(&e);
        e.setRoot(root);
        auto scene = e.create("Bench_Scene");
        root->addChild(scene);
        const char* kinds[] = {"Bench_Eye", "Bench_Gem", "Bench_Flake", "Bench_Ghost", "Bench_Star", "Bench_Rock"};
        for (int i = 0; i < instances; ++i) {
            auto c = e.create(kinds[i % 6]);
            c->setPosition(static_cast<float>(i % 40) * 25, static_cast<float>(i / 40) * 60);
            scene->addChild(c);
            if (i % 6 == 4) scene->addChild(e.create("Bench_Lamp", "lamp"));
        }
        // Warm up past every kind's longest cycle, so the reused buffers have reached their size.
        for (int i = 0; i < 450; ++i) e.tick();
    }
    ~Scene() {
        SoundControl::Bind(nullptr);
        e.setRoot(nullptr);
    }
};

void BM_SceneryTick(benchmark::State& state) {
    Scene s(static_cast<int>(state.range(0)));
    TimeTicksCountingAllocations(state, [&s] { s.e.tick(); });
    state.counters["instances"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SceneryTick)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

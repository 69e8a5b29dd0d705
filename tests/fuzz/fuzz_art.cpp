// Fuzz target: the art loader on any bytes, then a walk over what it kept, as the display tree
// would use it: every frame's label, every layer's transform, every label's frame. The same bytes
// also go through the viewBox reader, which sees every drawing. Nothing here reads the disk.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Art.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::Rect box;
    eng::parseViewBox(text, box);

    eng::ArtLibrary lib;
    std::vector<eng::Problem> problems;
    lib.loadText(text, "fuzz.json", problems);
    // A clip steps through its frames one by one; a few thousand is more than any symbol has, and
    // enough to cross every keyframe of any input that fits in a fuzz run.
    constexpr int kFrames = 4096;
    for (const auto& [name, sym] : lib.symbols()) {
        const int frames = std::min(sym->frames, kFrames);
        for (int f = 0; f <= frames + 1; ++f) (void)sym->labelOf(f);
        for (const auto& [label, frame] : sym->labels) (void)sym->frameOfLabel(label);
        if (sym->hit) (void)sym->hit->contains(0, 0);
        for (const eng::Layer& layer : sym->layers) {
            const int to = std::min(layer.to, layer.from + kFrames);
            for (int f = layer.from; f <= to; ++f) (void)layer.sample(f);
        }
    }
    return 0;
}

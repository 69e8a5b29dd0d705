// What the fuzz targets of the art readers do with a set they accepted: walk it as the display tree
// would use it (every frame's label, every layer's transform, every label's frame, the hit area).
#pragma once

#include <algorithm>

#include "engine/Art.h"

namespace fuzz {

template <class Symbols>
void walkSymbols(const Symbols& symbols) {
    // A clip steps through its frames one by one; a few thousand is more than any symbol has, and
    // enough to cross every keyframe of any input that fits in a fuzz run.
    constexpr int kFrames = 4096;
    for (const auto& [name, sym] : symbols) {
        const int frames = std::min(sym->frames, kFrames);
        for (int f = 0; f <= frames + 1; ++f) (void)sym->labelOf(f);
        for (const auto& [label, frame] : sym->labels) (void)sym->frameOfLabel(label);
        if (sym->hit) (void)sym->hit->contains(0, 0);
        for (const eng::Layer& layer : sym->layers) {
            const int to = std::min(layer.to, layer.from + kFrames);
            for (int f = layer.from; f <= to; ++f) (void)layer.sample(f);
        }
    }
}

}  // namespace fuzz

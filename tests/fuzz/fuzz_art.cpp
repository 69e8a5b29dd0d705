// Fuzz target: the art loader on any bytes, then a walk over what it kept, as the display tree
// would use it: every frame's label, every layer's transform, every label's frame. The same bytes
// also go through the viewBox reader, which sees every drawing. Nothing here reads the disk.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ArtWalk.h"
#include "engine/Art.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::Rect box;
    eng::parseViewBox(text, box);

    eng::ArtLibrary lib;
    std::vector<eng::Problem> problems;
    lib.loadText(text, "fuzz.json", problems);
    fuzz::walkSymbols(lib.symbols());
    return 0;
}

// Fuzz target: the compiled art reader on any bytes, read both as a whole file and as a body sealed
// with a right header (which is what reaches the body's reader past the hash). A set it accepts is
// walked as the display tree would use it, compiled again and must read back as the same set.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ArtWalk.h"
#include "engine/Art.h"

namespace {

void readAndCheck(std::string_view bytes) {
    eng::CompiledArt art;
    std::string why;
    if (!eng::readCompiledArt(bytes, art, why)) {
        if (why.empty() || !art.symbols.empty() || !art.sources.empty() || !art.problems.empty()) std::abort();
        return;
    }
    fuzz::walkSymbols(art.symbols);
    const std::string again = eng::compileArt(art.sources, art.problems, art.symbols);
    eng::CompiledArt back;
    if (!eng::readCompiledArt(again, back, why) || back.symbols.size() != art.symbols.size() ||
        back.sources != art.sources || back.problems.size() != art.problems.size() ||
        eng::compileArt(back.sources, back.problems, back.symbols) != again)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readAndCheck(bytes);
    readAndCheck(eng::sealCompiledArt(bytes));
    return 0;
}

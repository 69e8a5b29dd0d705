// Fuzz target: the raster cache's reader on any bytes, as a whole file and as runs sealed with a right
// header (which is what reaches the run decoder past the hash). The first two bytes pick the picture's
// size. A picture it accepts is exactly that size, and reads back the same once written again.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SvgRaster.h"

namespace {

void readAndCheck(std::string_view bytes, int w, int h) {
    SDL_Surface* s = eng::readRasterCache(bytes, w, h);
    if (!s) return;
    if (s->w != w || s->h != h || s->format->format != SDL_PIXELFORMAT_RGBA32) std::abort();
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        std::memcpy(px.data() + static_cast<std::size_t>(y) * w, static_cast<const unsigned char*>(s->pixels) + y * s->pitch,
                    static_cast<std::size_t>(w) * 4);
    SDL_FreeSurface(s);
    SDL_Surface* back = eng::readRasterCache(eng::rasterCacheBytes(px.data(), w, h), w, h);
    if (!back) std::abort();
    for (int y = 0; y < h; ++y)
        if (std::memcmp(px.data() + static_cast<std::size_t>(y) * w, static_cast<const unsigned char*>(back->pixels) + y * back->pitch,
                        static_cast<std::size_t>(w) * 4) != 0)
            std::abort();
    SDL_FreeSurface(back);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int w = data[0] % 64 + 1, h = data[1] % 64 + 1;
    const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    readAndCheck(rest, w, h);
    // The same bytes as the runs of a file whose header is right: a file of one pixel's runs carries
    // the header to copy, with the length and hash made for these runs.
    const std::uint32_t one = 0;
    std::string sealed = eng::rasterCacheBytes(&one, 1, 1).substr(0, 32);
    const auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) sealed[at + i] = static_cast<char>(v >> (8 * i));
    };
    put32(12, static_cast<std::uint32_t>(w));
    put32(16, static_cast<std::uint32_t>(h));
    put32(20, static_cast<std::uint32_t>(rest.size()));
    const std::uint64_t hash = eng::contentHash(rest);
    put32(24, static_cast<std::uint32_t>(hash));
    put32(28, static_cast<std::uint32_t>(hash >> 32));
    readAndCheck(sealed + std::string(rest), w, h);
    return 0;
}

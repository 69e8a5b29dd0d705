// Fuzz target: the store's value decoder on any bytes. A text it accepts must read back the same
// after a round through the encoder, since every flush writes what the last open read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::Value v;
    if (!eng::decodeValue(text, v)) return 0;
    eng::Value again;
    if (!eng::decodeValue(eng::encodeValue(v), again) || !(again == v)) std::abort();
    return 0;
}

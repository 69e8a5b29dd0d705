// Fuzz target: the store's readers on any bytes, the whole file's and one value's. What either
// accepts must read back the same after a round through the encoder, since every flush writes what
// the last open read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/Store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    eng::Value v, again;
    if (eng::decodeValue(text, v) && (!eng::decodeValue(eng::encodeValue(v), again) || !(again == v))) std::abort();

    std::map<std::string, eng::Value> members, reread;
    if (!eng::decodeStore(text, members)) return 0;
    std::string file = "{";
    for (const auto& [key, value] : members) {
        if (file.size() > 1) file += ',';
        file += nlohmann::json(key).dump() + ":" + eng::encodeValue(value);
    }
    file += "}";
    if (!eng::decodeStore(file, reread) || reread != members) std::abort();
    return 0;
}

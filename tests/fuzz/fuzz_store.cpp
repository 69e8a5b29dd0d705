// Fuzz target: the store's readers on any bytes, the whole file's, one value's, and the salvage of a
// damaged file with its merge over an older generation. What any of them accepts must read back the
// same after a round through the encoder, since every flush writes what the last open read; a salvage
// of a whole text gives what the whole file's reader gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/Store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    eng::Value v, again;
    if (eng::decodeValue(text, v) && (!eng::decodeValue(eng::encodeValue(v), again) || !(again == v))) std::abort();

    auto roundTrips = [](const std::map<std::string, eng::Value>& members) {
        std::map<std::string, eng::Value> reread;
        std::string file = "{";
        for (const auto& [key, value] : members) {
            if (file.size() > 1) file += ',';
            file += nlohmann::json(key).dump() + ":" + eng::encodeValue(value);
        }
        file += "}";
        return eng::decodeStore(file, reread) && reread == members;
    };

    std::map<std::string, eng::Value> members;
    const bool whole = eng::decodeStore(text, members);
    if (whole && !roundTrips(members)) std::abort();

    eng::StoreSalvage salvaged = eng::salvageStore(text);
    if (salvaged.whole != whole || (whole && salvaged.members != members)) std::abort();
    if (!roundTrips(salvaged.members)) std::abort();
    // Merged over the first half of the input read as an older generation.
    eng::StoreSalvage older = eng::salvageStore(text.substr(0, size / 2));
    if (!roundTrips(eng::mergeSalvage(std::move(salvaged), std::move(older.members)))) std::abort();
    return 0;
}

// Fuzz target: the script parser on any bytes. A refused script names what was wrong.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<ScriptCommand> commands;
    std::string error;
    if (!parseScript(std::string(reinterpret_cast<const char*>(data), size), commands, error) && error.empty())
        std::abort();
    return 0;
}

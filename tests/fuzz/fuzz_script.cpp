// Fuzz target: the script parser on any bytes. A refused script names the line at fault, and the
// message stays short whatever that line holds: only a short quote of it is shown.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptParse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<ScriptCommand> commands;
    std::string error;
    if (parseScript(std::string_view(reinterpret_cast<const char*>(data), size), commands, error)) return 0;
    if (error.rfind("script line ", 0) != 0 || error.size() > 256) std::abort();
    return 0;
}

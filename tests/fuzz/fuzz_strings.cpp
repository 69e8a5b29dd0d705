// Fuzz target: the XLIFF string-table reader on any bytes. A table that refuses a document must be
// left as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Strings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string known =
        R"(<xliff><file><body><trans-unit resname="Known"><source>kept</source></trans-unit></body></file></xliff>)";
    eng::StringTable table;
    if (!table.loadXliff(known)) std::abort();
    if (!table.loadXliff(std::string(reinterpret_cast<const char*>(data), size))) {
        const std::string* kept = table.find("Known");
        if (table.size() != 1 || !kept || *kept != "kept") std::abort();
    }
    return 0;
}

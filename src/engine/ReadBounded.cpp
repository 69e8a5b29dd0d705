#include "engine/ReadBounded.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace eng {

ReadBoundedStatus readBounded(const std::string& path, std::size_t bound, std::string& out) {
    out.clear();
    // A folder opens as a file on some systems (the browser's among them) and reads as empty.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return ReadBoundedStatus::Failed;
    std::ifstream in(path, std::ios::binary);
    if (!in) return ReadBoundedStatus::Failed;
    // The size the file claims only sizes the first read (a pipe claims none); the bound is what holds.
    const std::uintmax_t claimed = std::filesystem::file_size(path, ec);
    const std::size_t first = ec ? std::size_t{64} << 10 : static_cast<std::size_t>(std::min<std::uintmax_t>(claimed, bound));
    out.resize(std::min(first, bound) + 1);
    std::size_t got = 0;
    for (;;) {
        in.read(out.data() + got, static_cast<std::streamsize>(out.size() - got));
        got += static_cast<std::size_t>(in.gcount());
        if (in.bad()) return out.clear(), ReadBoundedStatus::Failed;
        if (got < out.size() || got > bound) break;
        out.resize(std::min(out.size() * 2, bound + 1));
    }
    out.resize(got);
    return got > bound ? ReadBoundedStatus::TooBig : ReadBoundedStatus::Ok;
}

}  // namespace eng

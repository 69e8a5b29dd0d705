// ReadBounded: the whole of a file of outside data (a drawing, a string table, a sound, a script),
// read only when it holds at most a bound of bytes, so that a huge or endless file costs bounded time
// and memory. The record and the window's state, which anyone may replace by a link or a pipe, are
// read more strictly (readRegularFile, platform/SafeFile.h).
#pragma once

#include <cstddef>
#include <string>

namespace eng {

enum class ReadBoundedStatus {
    Ok,
    Failed,  // it cannot be opened or read (a folder, a missing file)
    TooBig,  // more than the bound; `out` holds at most the bound and one byte
};

// Never reads more than bound + 1 bytes, whatever size the file claims or grows to meanwhile.
ReadBoundedStatus readBounded(const std::string& path, std::size_t bound, std::string& out);

}  // namespace eng

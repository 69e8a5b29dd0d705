// Safe files of the data folder: what the game reads and replaces there (the record, the window's
// state). Anyone can put something else at those names (a folder, a named pipe, a link to another
// file), so a read opens only a regular file, never waits on it and never follows a link, and a write
// goes through a temporary file created afresh (never an old one, never through a link), synced and
// renamed over the old file, so that a kill at any moment leaves the old content or the new one.
// The calls a write makes go through a FileLayer, so a test can make any of them fail.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class ReadStatus {
    Ok,
    Missing,     // nothing at that name
    NotRegular,  // a folder, a pipe, a device or a link
    TooBig,      // more than the bound; `out` holds the first bytes, one past the bound
    Failed,      // it could not be opened or read (`out` holds what was read)
};

// Reads at most maxBytes + 1 bytes of `path` into `out`.
ReadStatus readRegularFile(const std::string& path, std::size_t maxBytes, std::string& out);

struct FileLayer {
    std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(const char* existing, const char* name)> link;
    static const FileLayer& system();
};

// Why a write failed, in the words a parent can act on.
enum class WriteProblem { None, DiskFull, NotWritable, Other };
WriteProblem writeProblemOf(int err);

struct WriteResult {
    bool ok = true;
    int err = 0;        // the errno of the call that failed
    std::string what;   // which step failed, with the path and the system's message
    WriteProblem problem() const { return ok ? WriteProblem::None : writeProblemOf(err); }
};

// Replaces `path` by `text` through "<path>.tmp".
WriteResult writeFileAtomically(const std::string& path, std::string_view text, const FileLayer& io = FileLayer::system());

}  // namespace eng

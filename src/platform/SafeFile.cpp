#include "platform/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace eng {

ReadStatus readRegularFile(const std::string& path, std::size_t maxBytes, std::string& out) {
    out.clear();
    // Without O_NONBLOCK a named pipe would hold the open until someone writes to it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadStatus::Missing;
        return errno == ELOOP ? ReadStatus::NotRegular : ReadStatus::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadStatus::NotRegular;
    }
    // Room for the size the file has now and one byte more, so that one that grew since is still
    // read to the bound: a bound far above every file (the art's, the raster cache's) costs nothing.
    const std::size_t limit = maxBytes == SIZE_MAX ? maxBytes : maxBytes + 1;
    const auto size = static_cast<std::size_t>(std::max<off_t>(st.st_size, 0));
    out.resize(std::min(limit, std::max<std::size_t>(size + 1, 4096)));
    std::size_t got = 0;
    bool failed = false;
    while (got < limit) {
        if (got == out.size()) out.resize(std::min(limit, out.size() * 2));
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    out.resize(got);
    if (failed) return ReadStatus::Failed;
    return got > maxBytes ? ReadStatus::TooBig : ReadStatus::Ok;
}

const FileLayer& FileLayer::system() {
    static const FileLayer io{[](int fd, const void* p, std::size_t n) { return ::write(fd, p, n); },
                              [](int fd) { return ::fsync(fd); },
                              [](const char* a, const char* b) { return ::rename(a, b); },
                              [](const char* a, const char* b) { return ::link(a, b); }};
    return io;
}

WriteProblem writeProblemOf(int err) {
    switch (err) {
        case 0: return WriteProblem::None;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return WriteProblem::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS: return WriteProblem::NotWritable;
        default: return WriteProblem::Other;
    }
}

namespace {
WriteResult failure(int err, const std::string& step, const std::string& path) {
    return {false, err, step + " " + path + ": " + std::strerror(err)};
}
}  // namespace

WriteResult writeFileAtomically(const std::string& path, std::string_view text, const FileLayer& io) {
    const std::string tmp = path + ".tmp";
    // A stale temporary file, or a link planted at its name, is removed and never written through:
    // the file is created anew, and the open fails rather than follow a link put back in between.
    ::unlink(tmp.c_str());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return failure(errno, "cannot create", tmp);
    const char* p = text.data();
    std::size_t left = text.size();
    int err = 0;
    while (left > 0) {
        const ssize_t n = io.write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            err = n < 0 ? errno : ENOSPC;  // a write that takes nothing means no room is left
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (err == 0 && io.fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        ::unlink(tmp.c_str());
        return failure(err, "cannot write", tmp);
    }
    if (io.rename(tmp.c_str(), path.c_str()) != 0) {
        err = errno;
        ::unlink(tmp.c_str());
        return failure(err, "cannot replace", path);
    }
    // The rename itself must reach the disk too, or a power cut could bring the old name back.
    const std::string dir = std::filesystem::path(path).parent_path().string();
    const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return {};
}

}  // namespace eng

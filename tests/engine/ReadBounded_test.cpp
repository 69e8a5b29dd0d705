// The one reader of outside files: whole up to its bound, refused past it, whatever size the file
// claims (a pipe claims none) and never more than one byte past the bound in memory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/ReadBounded.h"

namespace fs = std::filesystem;
using eng::ReadBoundedStatus;

namespace {

// A scratch directory for one test, made on construction and removed with all it holds on
// destruction. The process id in its name keeps test processes running at the same time out of
// each other's files.
struct Folder {
    fs::path dir = fs::temp_directory_path() / ("zibou-read-bounded-" + std::to_string(::getpid()));
    Folder() { fs::create_directories(dir); }
    ~Folder() { fs::remove_all(dir); }
    std::string file(const std::string& name, std::size_t bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before the path is returned. Reusing a name truncates the old file.
        std::ofstream(dir / name, std::ios::binary) << std::string(bytes, 'x');
        return (dir / name).string();
    }
};

}  // namespace

TEST(ReadBounded, AFileIsReadWholeUpToItsBoundAndRefusedPastIt) {
    Folder f;
    const std::size_t bound = 100'000;  // past the first read of a file that claims no size
    struct Case {
        const char* what;
        std::size_t bytes;
        ReadBoundedStatus status;
        std::size_t kept;
    } cases[] = {
        {"empty", 0, ReadBoundedStatus::Ok, 0},
        {"small", 10, ReadBoundedStatus::Ok, 10},
        {"at the bound", bound, ReadBoundedStatus::Ok, bound},
        {"a byte past", bound + 1, ReadBoundedStatus::TooBig, bound + 1},
        {"far past", 4 * bound, ReadBoundedStatus::TooBig, bound + 1},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(eng::readBounded(f.file("f", c.bytes), bound, out), c.status) << c.what;
        EXPECT_EQ(out.size(), c.kept) << c.what;
    }
    // Starts non-empty so that the last check shows a failed read clears what the caller had
    // there.
    std::string out = "left";
    EXPECT_EQ(eng::readBounded((f.dir / "missing").string(), bound, out), ReadBoundedStatus::Failed);
    EXPECT_EQ(eng::readBounded(f.dir.string(), bound, out), ReadBoundedStatus::Failed) << "a folder";
    EXPECT_TRUE(out.empty());
}

TEST(ReadBounded, APipeIsReadUpToTheBoundThoughItClaimsNoSize) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser build has no threads to write the pipe";
#endif
    Folder f;
    const std::string pipe = (f.dir / "pipe").string();
    // The second size is exactly one past the bound: a reader that stops at 300,001 bytes has
    // still drained the pipe, so the writer is not cut off by a broken pipe.
    for (const std::size_t bytes : {std::size_t{200'000}, std::size_t{300'001}}) {
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
        // Opening a FIFO for writing blocks until a reader opens it, so the writer needs its own
        // thread.
        std::thread writer([&] { std::ofstream(pipe, std::ios::binary) << std::string(bytes, 'p'); });
        std::string out;
        const ReadBoundedStatus st = eng::readBounded(pipe, 300'000, out);
        writer.join();
        EXPECT_EQ(st, bytes <= 300'000 ? ReadBoundedStatus::Ok : ReadBoundedStatus::TooBig) << bytes;
        EXPECT_EQ(out.size(), std::min<std::size_t>(bytes, 300'001)) << bytes;
        // mkfifo fails on an existing path, so the next round needs it gone.
        fs::remove(pipe);
    }
}

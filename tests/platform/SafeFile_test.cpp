#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/SafeFile.h"

namespace fs = std::filesystem;

namespace {

struct TempFolder {
    fs::path path;
    TempFolder() {
        path = fs::temp_directory_path() / ("zibou-safefile-" + std::to_string(::getpid()));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

// The bound only limits what is read: a file is read whole up to it, one byte past it says "too big",
// and a bound far above any file's size (the callers give generous ones) costs no memory of its own.
TEST(SafeFile, AFileIsReadToItsBoundWhateverTheBound) {
    TempFolder t;
    const std::string big(100000, 'x');
    struct Case {
        std::size_t fileBytes, bound;
        eng::ReadStatus want;
        std::size_t got;
    } cases[] = {
        {0, 10, eng::ReadStatus::Ok, 0},
        {10, 10, eng::ReadStatus::Ok, 10},
        {11, 10, eng::ReadStatus::TooBig, 11},
        {100000, 99999, eng::ReadStatus::TooBig, 100000},
        {100000, 100000, eng::ReadStatus::Ok, 100000},
        {5000, SIZE_MAX / 2, eng::ReadStatus::Ok, 5000},
        {5000, SIZE_MAX, eng::ReadStatus::Ok, 5000},
    };
    for (const Case& c : cases) {
        const fs::path f = t.path / "file";
        std::ofstream(f, std::ios::binary) << big.substr(0, c.fileBytes);
        std::string out = "left over";
        EXPECT_EQ(eng::readRegularFile(f.string(), c.bound, out), c.want) << c.fileBytes << " bytes, bound " << c.bound;
        EXPECT_EQ(out, big.substr(0, c.got)) << c.fileBytes << " bytes, bound " << c.bound;
    }
}

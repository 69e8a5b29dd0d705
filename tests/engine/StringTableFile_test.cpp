// A string table file is read up to its bound: a file beyond it is refused whole and changes nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Strings.h"

// Loads a small table, then tries an oversized and a missing file, and checks that "Hello" is
// still "Hi" after the oversized one. The big file is well-formed and gives the same name another
// text, so a partial load would show.
TEST(StringTableFile, AFileBeyondTheBoundIsRefusedAndTheTableKept) {
    const auto dir = std::filesystem::temp_directory_path() / ("zibou-strings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string table = R"(<xliff><file><body><trans-unit resname="Hello"><source>Hi</source></trans-unit></body></file></xliff>)";
    {
        std::ofstream(dir / "small.xml") << table;
        // The block closes this stream before loadFile runs; otherwise its last bytes could still
        // be buffered.
        std::ofstream big(dir / "big.xml");
        big << "<xliff><file><body>";
        big << std::string(eng::StringTable::kMaxTableBytes, ' ');
        big << R"(<trans-unit resname="Hello"><source>Other</source></trans-unit></body></file></xliff>)";
    }
    eng::StringTable t;
    ASSERT_TRUE(t.loadFile((dir / "small.xml").string()));
    EXPECT_FALSE(t.loadFile((dir / "big.xml").string()));
    ASSERT_NE(t.find("Hello"), nullptr);
    EXPECT_EQ(*t.find("Hello"), "Hi");
    EXPECT_FALSE(t.loadFile((dir / "missing.xml").string()));
    std::filesystem::remove_all(dir);
}

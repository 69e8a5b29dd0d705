// The window's place and full-screen choice survive a restart, and a damaged file never loses the
// window off the screen.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "platform/WindowState.h"

// Takes a WindowState through its whole life: parsed from text, saved to and loaded from real
// files in the temporary folder, then fitted to a list of displays. Text or files that can't be
// used give a plain default instead of an error: windowed, unplaced, 1024 x 768. The flag placed
// says whether x and y mean anything, so the table tests compare the position only where it is
// expected to be set. The file tests work on paths of their own and delete them at the end.
TEST(WindowState, ReadsWhatWasSavedAndFallsBackToTheDefaultsOnAnythingElse) {
    struct Case {
        const char* text;
        bool fullscreen, placed;
        int x, y, w, h;
    };
    // Width and height stand or fall together: 99999999999 beside a good height of 700 gives 1024
    // x 768, not 1024 x 700. The position is a pair as well: x = -100 with a null y leaves the
    // window unplaced.
    const Case cases[] = {
        {R"({"fullscreen": true, "w": 1280, "h": 800, "x": 40, "y": 60})", true, true, 40, 60, 1280, 800},
        {R"({"fullscreen": false, "w": 800, "h": 600})", false, false, 0, 0, 800, 600},
        {"", false, false, 0, 0, 1024, 768},
        {"not json", false, false, 0, 0, 1024, 768},
        {"[1, 2, 3]", false, false, 0, 0, 1024, 768},
        {R"({"fullscreen": "yes", "w": 10, "h": 10})", false, false, 0, 0, 1024, 768},    // a string, and too small
        {R"({"w": 99999999999, "h": 700})", false, false, 0, 0, 1024, 768},              // too large for any screen
        {R"({"w": 1200.5, "h": 700, "x": 1e9, "y": 0})", false, false, 0, 0, 1024, 768},  // not whole, beyond any screen
        {R"({"x": -100, "y": null})", false, false, 0, 0, 1024, 768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const eng::WindowState s = eng::parseWindowState(c.text);
        EXPECT_EQ(s.fullscreen, c.fullscreen);
        EXPECT_EQ(s.placed, c.placed);
        if (c.placed) {
            EXPECT_EQ(s.x, c.x);
            EXPECT_EQ(s.y, c.y);
        }
        EXPECT_EQ(s.w, c.w);
        EXPECT_EQ(s.h, c.h);
    }
    EXPECT_EQ(eng::parseWindowState(std::string(eng::kMaxWindowStateBytes + 1, ' ')).w, 1024) << "an oversized file is not read";
}

TEST(WindowState, SavedThenLoadedComesBackTheSame) {
    const auto path = std::filesystem::temp_directory_path() / ("zibou-window-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".json");
    eng::WindowState s;
    s.fullscreen = true;
    s.placed = true;
    // The negative x is what a window hanging over the left edge has, so the sign must survive the
    // file.
    s.x = -30, s.y = 12, s.w = 1366, s.h = 900;
    ASSERT_TRUE(eng::saveWindowState(path.string(), s));
    const eng::WindowState back = eng::loadWindowState(path.string());
    EXPECT_TRUE(back.fullscreen);
    EXPECT_TRUE(back.placed);
    EXPECT_EQ(back.x, -30);
    EXPECT_EQ(back.w, 1366);
    EXPECT_EQ(back.h, 900);
    std::filesystem::remove(path);
    EXPECT_FALSE(eng::loadWindowState(path.string()).fullscreen) << "no file: the defaults";
}

// Anything but a regular file at the name gives the defaults at once (a named pipe would otherwise
// hold the start until someone wrote to it), and a link planted at the temporary name is not followed.
TEST(WindowState, OnlyARegularFileIsReadAndNoLinkIsWrittenThrough) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("zibou-window-dir-" + std::to_string(::getpid()));
    // A folder left by a broken-off run with the same process id would make mkfifo or
    // create_symlink fail on a name already taken.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "window.json";
    { std::ofstream(dir / "other.json") << R"({"fullscreen": true, "w": 800, "h": 600})"; }
    // The link leads to a valid file that says full screen, so following it would show as true
    // where the default false is expected.
    const std::vector<std::pair<const char*, std::function<void()>>> kinds = {
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        {"a folder", [&] { fs::create_directories(file); }},
        {"a link", [&] { fs::create_symlink(dir / "other.json", file); }},
    };
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        make();
        EXPECT_FALSE(eng::loadWindowState(file.string()).fullscreen);
        // Frees the name for the next kind. A link is removed itself, not the file it leads to.
        fs::remove_all(file);
    }
    fs::create_symlink(dir / "other.json", dir / "window.json.tmp");
    eng::WindowState s;
    // A width other than the default 1024 proves that the load below read the saved file.
    s.w = 1000;
    ASSERT_TRUE(eng::saveWindowState(file.string(), s));
    EXPECT_EQ(eng::loadWindowState(file.string()).w, 1000);
    EXPECT_TRUE(eng::loadWindowState((dir / "other.json").string()).fullscreen) << "the link's target is untouched";
    fs::remove_all(dir);
}

TEST(WindowState, APlaceOffEveryDisplayComesBackOnOne) {
    struct Case {
        const char* what;
        int x, y, w, h;
        bool placed;
        int wantW, wantH;
    };
    // A 1920 x 1080 display with a 1280 x 1024 one to its right.
    const std::vector<eng::ScreenBox> displays = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    // Ten visible pixels are too few: a top edge at 1070 leaves 10 of 1080 rows, and -790 + 800
    // leaves 10 columns. A lost place only clears the flag and keeps the size. The 1600 x 1200
    // window shrinks to its display's 1280 x 1024 but stays at x = 2000.
    const Case cases[] = {
        {"on the first", 100, 100, 800, 600, true, 800, 600},
        {"on the second, larger than it", 2000, 0, 1600, 1200, true, 1280, 1024},
        {"across both", 1500, 10, 800, 600, true, 800, 600},
        {"far right", 16000, 100, 800, 600, false, 800, 600},
        {"far above", 100, -16000, 800, 600, false, 800, 600},
        {"top edge under every display", 100, 1070, 800, 600, false, 800, 600},
        {"only a sliver on the left", -790, 100, 800, 600, false, 800, 600},
    };
    for (const Case& c : cases) {
        eng::WindowState s;
        s.placed = true;
        s.x = c.x, s.y = c.y, s.w = c.w, s.h = c.h;
        const eng::WindowState out = eng::keepOnDisplays(s, displays);
        EXPECT_EQ(out.placed, c.placed) << c.what;
        if (c.placed) {
            EXPECT_EQ(out.x, c.x) << c.what;
        }
        EXPECT_EQ(out.w, c.wantW) << c.what;
        EXPECT_EQ(out.h, c.wantH) << c.what;
    }
    eng::WindowState s;
    s.placed = true, s.x = 16000;
    EXPECT_TRUE(eng::keepOnDisplays(s, {}).placed) << "no display known: nothing to clamp to";
}

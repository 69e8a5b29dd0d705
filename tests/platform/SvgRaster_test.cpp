// The raster cache: pictures come back from it exactly as rasterised, a damaged file is ignored and
// written again, and the batch call gives what one call per drawing gives.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "engine/Art.h"
#include "platform/SvgRaster.h"

namespace fs = std::filesystem;

namespace {

// Takes ownership: the surface is freed here and must not be used afterwards. A null surface gives
// an empty list, so a failed rasterisation shows up as a mismatch instead of a crash. Pixels are
// taken to be four bytes each.
std::vector<std::uint32_t> pixelsOf(SDL_Surface* s) {
    std::vector<std::uint32_t> out;
    if (!s) return out;
    out.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
    // Rows are copied one by one because a surface's pitch may be larger than its width times
    // four, and the padding must not reach the comparison.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(out.data() + static_cast<std::size_t>(y) * s->w, static_cast<const unsigned char*>(s->pixels) + y * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    SDL_FreeSurface(s);
    return out;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Empties the folder before use, so files from an earlier run cannot count as cache hits. Two
// calls with one name share a path and the second wipes the first, so each use needs its own name.
fs::path freshFolder(const char* name) {
    const fs::path dir = fs::path(ZIBOU_BINARY_DIR) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A drawing with flat fills, a gradient of edges and transparent margins, as the art has.
std::string drawing(const char* colour) {
    // The view box is 40 by 30, so scale 2 gives 80 by 60 pixels. Only the circle's fill depends
    // on the argument, which is enough to make two drawings differ in text and in pixels.
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 30">)") + R"(<circle cx="20" cy="15" r="11" fill=")" +
           colour + R"(" stroke="#2b2140" stroke-width="3"/><rect x="2" y="2" width="8" height="5" fill="#3dbb4a"/></svg>)";
}

}  // namespace

TEST(SvgRaster, RunsReadBackExactlyAndRefuseDamage) {
    std::mt19937 rng(7);
    // Random pixels almost never repeat, so this case is close to pure literals, the opposite of
    // the transparent margin.
    std::vector<std::uint32_t> noise(300);
    for (auto& p : noise) p = rng();
    const std::vector<std::vector<std::uint32_t>> cases = {
        {},
        {5},
        std::vector<std::uint32_t>(1000, 0),                 // a transparent margin
        {1, 1, 2, 2, 3, 3, 3, 4, 1, 1, 1, 1, 9},             // pairs stay as they are, threes repeat
        {7, 7, 7, 8},                                        // a repeat that ends the row of literals
        noise,
    };
    for (const auto& px : cases) {
        SCOPED_TRACE(px.size());
        const std::string runs = eng::encodeRasterRuns(px.data(), px.size());
        // One element more than needed, holding a marker: if the decoder writes past the count it
        // was given, the marker changes.
        std::vector<std::uint32_t> back(px.size() + 1, 0xdeadbeef);
        ASSERT_TRUE(eng::decodeRasterRuns(runs, back.data(), px.size()));
        EXPECT_TRUE(std::equal(px.begin(), px.end(), back.begin()));
        EXPECT_EQ(back.back(), 0xdeadbeef) << "wrote past the pixels";
        // The runs must fill the requested count exactly. The spare element keeps this call, which
        // asks for one pixel too many, inside the buffer.
        EXPECT_FALSE(eng::decodeRasterRuns(runs, back.data(), px.size() + 1)) << "too few pixels";
        // With no pixels, size() - 1 would wrap around to a huge count.
        if (px.empty()) continue;
        EXPECT_FALSE(eng::decodeRasterRuns(runs, back.data(), px.size() - 1)) << "too many pixels";
        // Every proper prefix must be refused, the empty one included, so a file cut at any byte
        // cannot pass for a complete picture.
        for (std::size_t n = 0; n < runs.size(); ++n)
            EXPECT_FALSE(eng::decodeRasterRuns(std::string_view(runs).substr(0, n), back.data(), px.size())) << "cut at " << n;
    }
    // A thousand equal pixels take 4000 bytes raw, so fewer than 16 shows that they are stored as
    // a repeat.
    EXPECT_LT(eng::encodeRasterRuns(cases[2].data(), 1000).size(), 16u);
    const std::string endless(12, '\xff');  // a count that never ends
    std::uint32_t one = 0;
    EXPECT_FALSE(eng::decodeRasterRuns(endless, &one, 1));
}

TEST(SvgRaster, CacheFilesAreReadBackAndDamagedOnesWrittenAgain) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser build has no threads, so no cache writer: the desktop build tests the cache";
#endif
    eng::ArtLibrary lib;
    const eng::SvgInfo* svg = lib.addSvg("a.svg", drawing("#e8333c"));
    ASSERT_NE(svg, nullptr);
    // An empty folder name means no cache, so these pixels come straight from the rasteriser and
    // serve as the reference for the rest of the test.
    const std::vector<std::uint32_t> fresh = pixelsOf(eng::rasterizeSvg(*svg, 2, ""));
    ASSERT_EQ(fresh.size(), 80u * 60u);

    const fs::path dir = freshFolder("raster_cache_test");
    EXPECT_EQ(pixelsOf(eng::rasterizeSvg(*svg, 2, dir.string())), fresh);
    // The cache file is written by another thread, so without this wait the folder could still be
    // empty or hold a temporary file when it is listed below.
    eng::finishRasterCacheWrites();
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u) << "one file, and no file left aside";
    const fs::path file = files[0];
    EXPECT_NE(file.filename().string().find("_80x60"), std::string::npos) << file;
    const std::string good = slurp(file);
    // 80 by 60 pixels at four bytes are 19200 bytes, so the file has to stay under 9600.
    EXPECT_LT(good.size(), fresh.size() * 4 / 2) << "the runs keep the file small";

    // The picture comes from the file: another drawing's cached pixels under this one's name are what it gets.
    const eng::SvgInfo* other = lib.addSvg("b.svg", drawing("#3dbb4a"));
    const fs::path otherDir = freshFolder("raster_cache_test_other");
    const std::vector<std::uint32_t> otherPixels = pixelsOf(eng::rasterizeSvg(*other, 2, otherDir.string()));
    // If both drawings gave the same pixels, the check after the swap could not tell a cache hit
    // from a fresh rasterisation.
    ASSERT_NE(otherPixels, fresh);
    eng::finishRasterCacheWrites();
    const fs::path otherFile = fs::directory_iterator(otherDir)->path();
    // The copied file is intact and of the right size, so the cache accepts it: the file's name
    // alone ties a picture to its drawing.
    fs::copy_file(otherFile, file, fs::copy_options::overwrite_existing);
    EXPECT_EQ(pixelsOf(eng::rasterizeSvg(*svg, 2, dir.string())), otherPixels);

    // Each function gets its own copy of the good bytes and returns the damaged ones. The offsets
    // 8 and 12 follow the header's layout and have to move with it. The last row adds 24000 bytes,
    // more than the whole picture takes uncompressed.
    const std::vector<std::pair<const char*, std::function<std::string(std::string)>>> damages = {
        {"empty", [](std::string) { return std::string(); }},
        {"cut in its header", [](std::string s) { return s.substr(0, 20); }},
        {"cut in its pixels", [](std::string s) { return s.substr(0, s.size() - 3); }},
        {"a pixel changed", [](std::string s) { return s[s.size() - 2] ^= 1, s; }},
        {"bytes after its end", [](std::string s) { return s + "xyz"; }},
        {"another size in its header", [](std::string s) { return s[12] = 81, s; }},
        {"another version", [](std::string s) { return s[8] = 9, s; }},
        {"a PNG file", [](std::string) { return std::string("\x89PNG\r\n\x1a\n") + std::string(64, '\0'); }},
        {"far too long", [](std::string s) { return s + std::string(80 * 60 * 5, '\0'); }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        // Each damage starts from the good bytes, so they do not add up. The temporary stream
        // closes at the end of the statement, before the rasteriser opens the file.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damage(good);
        EXPECT_EQ(pixelsOf(eng::rasterizeSvg(*svg, 2, dir.string())), fresh);
        eng::finishRasterCacheWrites();
        // The comparison is byte for byte, so encoding the same picture twice must give the same
        // file.
        EXPECT_EQ(slurp(file), good) << "written again";
    }
    fs::remove_all(dir);
    fs::remove_all(otherDir);
}

TEST(SvgRaster, BatchGivesWhatOneCallPerDrawingGives) {
    eng::ArtLibrary lib;
    const char* colours[] = {"#e8333c", "#3dbb4a", "#f5c518", "#f6b39c", "#2b2140", "#ffffff"};
    // The requests keep the pointers addSvg returned while more drawings are added, so the library
    // must not move the earlier ones. Six colours and five scales give 24 different pairs: i = 7
    // is the second colour at 0.5 + 0.25 * 2 = 1.0.
    std::vector<eng::RasterRequest> requests;
    for (int i = 0; i < 24; ++i)
        requests.push_back({lib.addSvg("d" + std::to_string(i) + ".svg", drawing(colours[i % 6])), 0.5f + 0.25f * (i % 5)});
    // A request without a drawing still takes its place in the result, as null, so that result i
    // keeps belonging to request i.
    requests.push_back({nullptr, 1});
    requests.push_back({lib.svg("missing.svg"), 1});
    const fs::path dir = freshFolder("raster_cache_batch");
    // Three passes over the same requests: without a cache, with an empty cache folder, and with
    // the folder the second pass filled.
    for (const std::string& cache : {std::string(), dir.string(), dir.string()}) {
        SCOPED_TRACE(cache.empty() ? "no cache" : "cache");
        std::vector<SDL_Surface*> got = eng::rasterizeSvgs(requests, cache);
        ASSERT_EQ(got.size(), requests.size());
        for (std::size_t i = 0; i < requests.size(); ++i) {
            if (!requests[i].svg) {
                EXPECT_EQ(got[i], nullptr);
                continue;
            }
            EXPECT_EQ(pixelsOf(got[i]), pixelsOf(eng::rasterizeSvg(*requests[i].svg, requests[i].scale, ""))) << i;
        }
        // Lets the second pass's files reach the disk, so that the third pass can read them
        // instead of rasterising again.
        eng::finishRasterCacheWrites();
    }
    EXPECT_TRUE(eng::rasterizeSvgs({}, "").empty());
    fs::remove_all(dir);
}

TEST(SvgRaster, OnlyTheCachesOwnNamesAreRecognised) {
    // A valid name starts with sixteen lower-case hex digits, which are the hash: 00000000000000ab
    // gives 0xab. A temporary file adds the writer's token and .tmp after the full picture name,
    // and nothing may follow that.
    const std::pair<std::string, std::optional<eng::RasterCacheName>> cases[] = {
        {"00000000000000ab_80x60.rgba", eng::RasterCacheName{0xab, false}},
        {"00000000000000ab_80x60.rgba.0123abcd.tmp", eng::RasterCacheName{0xab, true}},
        {"00000000000000AB_80x60.rgba", std::nullopt},         // the cache writes lower case
        {"00000000000000ab_80x60.rgba.bak", std::nullopt},
        {"00000000000000ab_80x60.rgba.tmp", std::nullopt},     // no writer's token
        {"00000000000000ab_80x60.rgba.0123abcd.tmp.x", std::nullopt},
        {"0000000000000ab_80x60.rgba", std::nullopt},          // fifteen digits
        {"00000000000000ab_x60.rgba", std::nullopt},
        {"00000000000000ab_800000x60.rgba", std::nullopt},
        {"00000000000000ab-80x60.rgba", std::nullopt},
        {"notes.txt", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        const auto got = eng::parseRasterCacheName(name);
        // Stops on a mismatch, because the lines below read expected whenever got has a value.
        ASSERT_EQ(got.has_value(), expected.has_value());
        if (got) {
            EXPECT_EQ(got->hash, expected->hash);
            EXPECT_EQ(got->temporary, expected->temporary);
        }
    }
}

// Pruning removes the pictures no drawing uses and what interrupted writes left, and nothing else:
// not a file of another name, not a folder or a link of the cache's names, not what lies below.
TEST(SvgRaster, PruningTakesOnlyTheCachesOwnDeadFiles) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser build keeps its raster cache in memory and never prunes it";
#endif
    const fs::path dir = freshFolder("raster_prune_test");
    const fs::path outside = freshFolder("raster_prune_outside") / "precious.rgba";
    { std::ofstream(outside) << "keep"; }
    const std::string live = "00000000000000aa_8x6.rgba", dead = "00000000000000bb_8x6.rgba";
    // Pictures and temporary files go by different rules. A picture goes when its hash is not in
    // use, whatever its age; a temporary file goes by its age, even when its hash is in use.
    struct Entry {
        std::string name;
        enum { File, OldFile, Folder, Link } kind;
        bool kept;
    };
    const std::vector<Entry> entries = {
        {live, Entry::File, true},
        {"00000000000000aa_16x12.rgba", Entry::File, true},
        {dead, Entry::File, false},
        {"00000000000000cc_8x6.rgba", Entry::OldFile, false},
        {live + ".0123abcd.tmp", Entry::OldFile, false},   // a live drawing's half-written file, long left
        {dead + ".0123abcd.tmp", Entry::File, true},       // another game may be writing it now
        {"00000000000000dd_8x6.rgba", Entry::Folder, true},
        {"00000000000000ee_8x6.rgba", Entry::Link, true},
        {"notes.txt", Entry::OldFile, true},
        {"00000000000000bb_8x6.rgba.bak", Entry::OldFile, true},
    };
    // Two hours is well past the 600 seconds given to the pruner, while the entries just written
    // are well within them.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    for (const Entry& e : entries) {
        const fs::path p = dir / e.name;
        // The folder gets a file with a dead picture's name inside it, which a pruner that walked
        // into subfolders would delete.
        if (e.kind == Entry::Folder) fs::create_directories(p / dead);
        else if (e.kind == Entry::Link) fs::create_symlink(outside, p);
        else std::ofstream(p) << "x";
        // Set after the file is written, since writing stamps it with the current time.
        if (e.kind == Entry::OldFile) fs::last_write_time(p, old);
    }
    // The three are the unused picture bb, the old unused picture cc and the old temporary file of
    // aa. Both sizes of aa stay, because the list holds hashes and not file names.
    EXPECT_EQ(eng::pruneRasterCache(dir.string(), {0xaa}, std::chrono::seconds(600)), 3u);
    // symlink_status looks at the link itself; a plain exists(path) would follow it and answer for
    // the file outside.
    for (const Entry& e : entries) EXPECT_EQ(fs::exists(fs::symlink_status(dir / e.name)), e.kept) << e.name;
    EXPECT_TRUE(fs::exists(dir / "00000000000000dd_8x6.rgba" / dead)) << "nothing below the folder is touched";
    EXPECT_EQ(slurp(outside), "keep");
    EXPECT_EQ(eng::pruneRasterCache(dir.string(), {}, std::chrono::seconds(600)), 0u)
        << "without the list of current drawings, no picture goes";
    EXPECT_TRUE(fs::exists(dir / live));
}

// The pruner reads the drawings the art places and keeps exactly their pictures: those named by the
// text the rasteriser is handed, which is the document as read again, not its bytes as written (the
// shipped drawings are indented and sized, and every picture of them was once thrown away).
TEST(SvgRaster, ThePrunerKeepsThePicturesOfTheArtsDrawings) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser build has no threads";
#endif
    const fs::path art = freshFolder("raster_pruner_art"), cache = freshFolder("raster_pruner_cache");
    { std::ofstream(art / "a.svg") << drawing("#e8333c"); }
    { std::ofstream(art / "b.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 30\" width=\"40\" height=\"30\">\n"
                                     "  <rect x=\"2\" y=\"2\" width=\"8\" height=\"5\" fill=\"#3dbb4a\"/>\n</svg>\n"; }
    { std::ofstream(art / "set.json") << R"({"symbols": {"A": {"layers": [{"svg": "a.svg"}, {"svg": "b.svg"}]}}})"; }
    eng::ArtLibrary lib;
    std::vector<eng::Problem> problems;
    lib.loadFolder(art.string(), problems);
    ASSERT_TRUE(problems.empty());
    // Builds a name of the cache's form: sixteen hex digits padded with zeros, then a size. That
    // is 27 characters, well within the buffer. The size is the same for all three files, so the
    // hash alone decides which of them stay.
    auto name = [](std::uint64_t hash) {
        char n[64];
        std::snprintf(n, sizeof n, "%016llx_80x60.rgba", static_cast<unsigned long long>(hash));
        return std::string(n);
    };
    ASSERT_TRUE(lib.svg("a.svg") && lib.svg("b.svg"));
    // Hashes the text held by the library, not the file on disk. For b.svg, which is indented and
    // sized, the two may differ, and a pruner that hashed the file's bytes would delete a picture
    // still in use.
    const std::string usedA = name(eng::rasterCacheHash(lib.svg("a.svg")->text)), usedB = name(eng::rasterCacheHash(lib.svg("b.svg")->text));
    const std::string unused = name(eng::rasterCacheHash(drawing("#000000")));
    for (const std::string& n : {usedA, usedB, unused}) std::ofstream(cache / n) << "x";
    // This name is not of the picture cache's form, so it is handed to the pruner by its full
    // path. It is dated an hour back to count as abandoned.
    const fs::path staleBin = cache / "art.bin.tmp";
    { std::ofstream(staleBin) << "half"; }
    fs::last_write_time(staleBin, fs::file_time_type::clock::now() - std::chrono::hours(1));
    { eng::RasterCachePruner pruner(cache.string(), lib, {staleBin.string()}); }
    // The pruner's scope has ended by now, so these checks rely on its destructor waiting until
    // the pruning is done.
    EXPECT_TRUE(fs::exists(cache / usedA));
    EXPECT_TRUE(fs::exists(cache / usedB)) << "a drawing whose file is not as the rasteriser reads it";
    EXPECT_FALSE(fs::exists(cache / unused));
    EXPECT_FALSE(fs::exists(staleBin));
}

// The picture half of the reference-picture test: shrinks a stage screenshot to the stored size
// and compares it with its reference, tolerating the few levels by which rasterisers of different
// machines disagree. tests/reference/compare.py drives it.
//
//   refpic shrink SHOT.png OUT.png W H
//   refpic compare REF.png SHOT.png ACTUAL.png DIFF.png TOLERANCE FRACTION
//
// compare shrinks SHOT to the size of REF and counts the pixels where some channel differs by more
// than TOLERANCE; more than FRACTION of all pixels is a difference, and then the shrunk picture and
// a difference picture (the reference faded, the differing pixels red) are written. Exit status: 0
// same, 1 different, 2 unusable input.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kMaxSide = 8192;
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

struct Image {
    int w = 0, h = 0;
    std::vector<std::uint8_t> px;  // RGBA, row after row
    const std::uint8_t* at(int x, int y) const { return &px[(static_cast<std::size_t>(y) * w + x) * 4]; }
    std::uint8_t* at(int x, int y) { return &px[(static_cast<std::size_t>(y) * w + x) * 4]; }
};

bool load(const std::string& path, Image& out) {
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(path, ec);
    if (ec || bytes > kMaxFileBytes) {
        std::fprintf(stderr, "refpic: %s: %s\n", path.c_str(), ec ? "cannot read" : "too large");
        return false;
    }
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) {
        std::fprintf(stderr, "refpic: %s: %s\n", path.c_str(), IMG_GetError());
        return false;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s || s->w <= 0 || s->h <= 0 || s->w > kMaxSide || s->h > kMaxSide) {
        std::fprintf(stderr, "refpic: %s: not a usable picture\n", path.c_str());
        if (s) SDL_FreeSurface(s);
        return false;
    }
    out.w = s->w;
    out.h = s->h;
    out.px.resize(static_cast<std::size_t>(s->w) * s->h * 4);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(out.at(0, y), static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    SDL_FreeSurface(s);
    return true;
}

bool save(const Image& img, const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(img.px.data()), img.w, img.h, 32,
                                                        img.w * 4, SDL_PIXELFORMAT_RGBA32);
    const bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (s) SDL_FreeSurface(s);
    if (!ok) std::fprintf(stderr, "refpic: cannot write %s\n", path.c_str());
    return ok;
}

// Box average over whole blocks: a whole factor keeps every stage pixel in exactly one block, so
// a small shift of an edge moves a little weight between neighbours instead of flipping a sample.
bool shrink(const Image& in, int w, int h, Image& out, const std::string& name) {
    if (w <= 0 || h <= 0 || in.w % w != 0 || in.h % h != 0) {
        std::fprintf(stderr, "refpic: %s is %dx%d, which does not shrink to %dx%d by a whole factor\n", name.c_str(),
                     in.w, in.h, w, h);
        return false;
    }
    const int fx = in.w / w, fy = in.h / h, n = fx * fy;
    out.w = w;
    out.h = h;
    out.px.assign(static_cast<std::size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int j = 0; j < fy; ++j)
                    for (int i = 0; i < fx; ++i) sum += in.at(x * fx + i, y * fy + j)[c];
                out.at(x, y)[c] = static_cast<std::uint8_t>((sum + n / 2) / n);
            }
    return true;
}

// A stage that failed to draw comes out as one flat colour; such a picture is never a reference.
bool looksDrawn(const Image& img) {
    const std::uint8_t* first = img.at(0, 0);
    std::size_t same = 0;
    for (std::size_t i = 0; i < img.px.size(); i += 4)
        if (std::memcmp(&img.px[i], first, 3) == 0) ++same;
    return same * 10 < img.px.size() / 4 * 9;
}

int channelDiff(const std::uint8_t* a, const std::uint8_t* b) {
    int d = 0;
    for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(static_cast<int>(a[c]) - static_cast<int>(b[c])));
    return d;
}

bool number(const char* s, double& v) {
    char* end = nullptr;
    v = std::strtod(s, &end);
    return end && *end == 0 && end != s && v >= 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: refpic shrink SHOT.png OUT.png W H\n"
                 "       refpic compare REF.png SHOT.png ACTUAL.png DIFF.png TOLERANCE FRACTION\n");
    return 2;
}

int runShrink(char** argv) {
    double w = 0, h = 0;
    if (!number(argv[4], w) || !number(argv[5], h) || w > kMaxSide || h > kMaxSide) return usage();
    Image shot, small;
    if (!load(argv[2], shot) || !shrink(shot, static_cast<int>(w), static_cast<int>(h), small, argv[2])) return 2;
    if (!looksDrawn(small)) {
        std::fprintf(stderr, "refpic: %s is one flat colour: the stage was not drawn\n", argv[2]);
        return 2;
    }
    return save(small, argv[3]) ? 0 : 2;
}

int runCompare(char** argv) {
    double tolerance = 0, fraction = 0;
    if (!number(argv[6], tolerance) || !number(argv[7], fraction)) return usage();
    Image ref, shot, actual;
    if (!load(argv[2], ref) || !load(argv[3], shot) || !shrink(shot, ref.w, ref.h, actual, argv[3])) return 2;
    Image diff = ref;
    std::size_t over = 0;
    int largest = 0;
    for (int y = 0; y < ref.h; ++y)
        for (int x = 0; x < ref.w; ++x) {
            const int d = channelDiff(ref.at(x, y), actual.at(x, y));
            largest = std::max(largest, d);
            std::uint8_t* p = diff.at(x, y);
            if (d > tolerance) {
                ++over;
                p[0] = 255, p[1] = 0, p[2] = 0;
            } else {
                const int grey = (p[0] * 3 + p[1] * 6 + p[2]) / 10;
                p[0] = p[1] = p[2] = static_cast<std::uint8_t>(170 + grey / 3);
            }
            p[3] = 255;
        }
    const std::size_t total = static_cast<std::size_t>(ref.w) * ref.h;
    const bool same = static_cast<double>(over) <= fraction * static_cast<double>(total);
    std::printf("%zu of %zu pixels differ by more than %g (%.3f%%, %.3f%% allowed), largest difference %d\n", over,
                total, tolerance, 100.0 * static_cast<double>(over) / static_cast<double>(total), 100.0 * fraction,
                largest);
    if (same) return 0;
    return save(actual, argv[4]) && save(diff, argv[5]) ? 1 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "shrink" && argc == 6) return runShrink(argv);
    if (cmd == "compare" && argc == 8) return runCompare(argv);
    return usage();
}

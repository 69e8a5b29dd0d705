#include "platform/SvgRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <system_error>
#include <thread>

#include "platform/SafeFile.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

std::uint64_t fnv1a(std::string_view s) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

// A cache file: this header, then the pixels' runs. Little-endian.
constexpr char kMagic[8] = {'Z', 'I', 'B', 'O', 'U', 'R', 'G', 'B'};
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kHeaderBytes = 32;  // magic, version, width, height, runs' length, runs' hash

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}
std::uint32_t get32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 | static_cast<std::uint32_t>(p[2]) << 16 |
           static_cast<std::uint32_t>(p[3]) << 24;
}

// More bytes than the runs of `count` pixels ever take: the pixels themselves, and a few bytes of
// count for every four of them at worst (one pixel as it is, then three alike).
std::size_t maxRunBytes(std::size_t count) { return count * 4 + count / 2 + 16; }

// A cached picture of exactly w x h, or nullptr when the file is missing, of another size or damaged.
SDL_Surface* readCacheFile(const std::string& path, int w, int h) {
    const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    // Only a regular file of the cache's own, never a pipe or a link someone put at its name.
    std::string bytes;
    if (readRegularFile(path, kHeaderBytes + maxRunBytes(count), bytes) != ReadStatus::Ok) return nullptr;
    return readRasterCache(bytes, w, h);
}

// Writes cache files on a thread of its own, one after another. What it holds when the program ends
// is still written (its destructor runs after main returns); past a bound of memory waiting to be
// written, a picture is simply not cached this time.
class CacheWriter {
public:
    ~CacheWriter() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    // The writer takes a copy of its own (the caller frees the surface whenever it likes), made only
    // once the picture is sure to be written: where no thread can be had, no copy is made at all.
    void add(std::string path, const SDL_Surface* s) {
        const int w = s->w, h = s->h;
        const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
        {
            std::lock_guard lock(mutex_);
            if (stop_ || noThread_ || queuedBytes_ + bytes > kMaxQueuedBytes) return;
            if (!thread_.joinable()) {
                try {
                    thread_ = std::thread([this] { run(); });
                } catch (const std::system_error&) {
                    noThread_ = true;  // the picture is not cached, and is drawn all the same
                    return;
                }
            }
            std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
            for (int y = 0; y < h; ++y)
                std::memcpy(px.data() + static_cast<std::size_t>(y) * w, static_cast<const unsigned char*>(s->pixels) + y * s->pitch,
                            static_cast<std::size_t>(w) * 4);
            queuedBytes_ += bytes;
            jobs_.push_back({std::move(path), std::move(px), w, h});
        }
        wake_.notify_all();
    }

    void finish() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }

private:
    struct Job {
        std::string path;
        std::vector<std::uint32_t> pixels;
        int w, h;
    };
    static constexpr std::size_t kMaxQueuedBytes = 256u << 20;

    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // asked to stop, and nothing left to write
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
            lock.unlock();
            write(job);
            lock.lock();
            busy_ = false;
            queuedBytes_ -= job.pixels.size() * 4;
            if (jobs_.empty()) idle_.notify_all();
        }
    }

    void write(const Job& job) {
        const std::string bytes = rasterCacheBytes(job.pixels.data(), job.w, job.h);
        std::error_code ec;
        fs::create_directories(fs::path(job.path).parent_path(), ec);
        // Written aside under a name of this process and renamed, so that a reader, in this game or
        // another one sharing the cache, never picks up half a picture.
        const std::string tmp = job.path + "." + token_ + ".tmp";
        std::FILE* f = std::fopen(tmp.c_str(), "wb");
        if (!f) return;
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        if (std::fclose(f) == 0 && written) fs::rename(tmp, job.path, ec);
        else fs::remove(tmp, ec);
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    std::size_t queuedBytes_ = 0;
    bool busy_ = false, stop_ = false, noThread_ = false;
    std::thread thread_;
    const std::string token_ = [] {
        char t[20];
        std::snprintf(t, sizeof t, "%08x", std::random_device{}());
        return std::string(t);
    }();
};

CacheWriter& cacheWriter() {
    static CacheWriter writer;
    return writer;
}

void putVarint(std::string& out, std::uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<char>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}

}  // namespace

// A run is a varint n, then one pixel repeated (n >> 1) + 1 times when n is odd, or (n >> 1) + 1
// pixels as they are when n is even. Three equal pixels or more make a repeat: flat fills and the
// transparent margins of the art then cost a few bytes a row.
std::string encodeRasterRuns(const std::uint32_t* px, std::size_t n) {
    std::string out;
    out.reserve(n / 4 + 16);
    const auto bytesOf = [&](std::size_t from, std::size_t count) {
        out.append(reinterpret_cast<const char*>(px + from), count * 4);
    };
    std::size_t i = 0;
    while (i < n) {
        std::size_t j = i + 1;
        while (j < n && px[j] == px[i]) ++j;
        if (j - i >= 3) {
            putVarint(out, ((j - i - 1) << 1) | 1);
            bytesOf(i, 1);
            i = j;
            continue;
        }
        std::size_t k = i;
        while (k < n && !(k + 2 < n && px[k] == px[k + 1] && px[k] == px[k + 2])) ++k;
        putVarint(out, (k - i - 1) << 1);
        bytesOf(i, k - i);
        i = k;
    }
    return out;
}

bool decodeRasterRuns(std::string_view bytes, std::uint32_t* px, std::size_t n) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t at = 0, filled = 0;
    const std::size_t len = bytes.size();
    while (at < len) {
        std::uint64_t v = 0;
        for (int shift = 0;; shift += 7) {
            if (at >= len || shift > 56) return false;
            const unsigned char b = p[at++];
            v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) break;
        }
        const std::uint64_t count = (v >> 1) + 1;
        if (count > n - filled) return false;
        if (v & 1) {
            if (len - at < 4) return false;
            std::uint32_t one;
            std::memcpy(&one, p + at, 4);
            at += 4;
            std::fill_n(px + filled, count, one);
        } else {
            if ((len - at) / 4 < count) return false;
            std::memcpy(px + filled, p + at, count * 4);
            at += count * 4;
        }
        filled += count;
    }
    return filled == n;
}

std::string rasterCacheBytes(const std::uint32_t* pixels, int w, int h) {
    const std::string runs = encodeRasterRuns(pixels, static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::string out(kMagic, sizeof kMagic);
    put32(out, kVersion);
    put32(out, static_cast<std::uint32_t>(w));
    put32(out, static_cast<std::uint32_t>(h));
    put32(out, static_cast<std::uint32_t>(runs.size()));
    const std::uint64_t hash = contentHash(runs);
    put32(out, static_cast<std::uint32_t>(hash));
    put32(out, static_cast<std::uint32_t>(hash >> 32));
    return out + runs;
}

SDL_Surface* readRasterCache(std::string_view bytes, int w, int h) {
    if (w <= 0 || h <= 0 || w > artlimits::kMaxRasterSide || h > artlimits::kMaxRasterSide) return nullptr;
    const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    const std::size_t got = bytes.size();
    if (got < kHeaderBytes || got > kHeaderBytes + maxRunBytes(count)) return nullptr;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::uint32_t length = get32(p + 20);
    if (std::memcmp(p, kMagic, sizeof kMagic) != 0 || get32(p + 8) != kVersion || get32(p + 12) != static_cast<std::uint32_t>(w) ||
        get32(p + 16) != static_cast<std::uint32_t>(h) || length != got - kHeaderBytes)
        return nullptr;
    const std::string_view runs(bytes.data() + kHeaderBytes, length);
    const std::uint64_t hash = static_cast<std::uint64_t>(get32(p + 24)) | static_cast<std::uint64_t>(get32(p + 28)) << 32;
    if (contentHash(runs) != hash) return nullptr;
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surf) return nullptr;
    bool ok = false;
    if (surf->pitch == w * 4) {
        ok = decodeRasterRuns(runs, static_cast<std::uint32_t*>(surf->pixels), count);
    } else {
        std::vector<std::uint32_t> px(count);
        ok = decodeRasterRuns(runs, px.data(), count);
        for (int y = 0; ok && y < h; ++y)
            std::memcpy(static_cast<unsigned char*>(surf->pixels) + y * surf->pitch, px.data() + static_cast<std::size_t>(y) * w,
                        static_cast<std::size_t>(w) * 4);
    }
    if (!ok) {
        SDL_FreeSurface(surf);
        return nullptr;
    }
    return surf;
}

RasterSize rasterSize(const Rect& viewBox, float scale) {
    const double vw = viewBox.w, vh = viewBox.h;
    double s = scale;
    if (!std::isfinite(s) || s <= 0 || !std::isfinite(vw) || !std::isfinite(vh) || vw <= 0 || vh <= 0) return {};
    const double cap = artlimits::kMaxRasterSide;
    s = std::min({s, cap / vw, cap / vh});
    // Rounding up after the shrink could still step one pixel past the bound.
    const auto side = [&](double v) { return static_cast<int>(std::clamp(std::ceil(v * s), 1.0, cap)); };
    return {side(vw), side(vh)};
}

SDL_Surface* rasterizeSvg(const SvgInfo& svg, float s, const std::string& cacheDir) {
    const RasterSize size = rasterSize(svg.viewBox, s);
    if (size.w == 0 || svg.text.empty()) return nullptr;
    const int w = size.w, h = size.h;
    std::string cached;
    if (!cacheDir.empty()) {
        char name[64];
        std::snprintf(name, sizeof name, "%016llx_%dx%d.rgba", static_cast<unsigned long long>(fnv1a(svg.text)), w, h);
        cached = (fs::path(cacheDir) / name).string();
        if (SDL_Surface* hit = readCacheFile(cached, w, h)) return hit;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(svg.text.data(), static_cast<int>(svg.text.size()));
    SDL_Surface* surf = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surf) return nullptr;
    SDL_Surface* conv = surf;
    if (surf->format->format != SDL_PIXELFORMAT_RGBA32) {
        conv = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surf);
    }
    if (conv && !cached.empty() && conv->w == w && conv->h == h) cacheWriter().add(std::move(cached), conv);
    return conv;
}

std::vector<SDL_Surface*> rasterizeSvgs(const std::vector<RasterRequest>& requests, const std::string& cacheDir) {
    std::vector<SDL_Surface*> out(requests.size(), nullptr);
    rasterizeSvgs(requests, cacheDir, [&out](std::size_t i, SDL_Surface* s) { out[i] = s; });
    return out;
}

void rasterizeSvgs(const std::vector<RasterRequest>& requests, const std::string& cacheDir,
                   const std::function<void(std::size_t, SDL_Surface*)>& take) {
    // The largest first: a level's background alone can take as long as all its small drawings, and
    // started last it would keep every other core waiting.
    std::vector<std::pair<std::int64_t, std::size_t>> order;
    order.reserve(requests.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const RasterSize size = requests[i].svg ? rasterSize(requests[i].svg->viewBox, requests[i].scale) : RasterSize{};
        order.emplace_back(-static_cast<std::int64_t>(size.w) * size.h, i);
    }
    std::sort(order.begin(), order.end());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t n; (n = next.fetch_add(1)) < order.size();) {
            const RasterRequest& r = requests[order[n].second];
            take(order[n].second, r.svg ? rasterizeSvg(*r.svg, r.scale, cacheDir) : nullptr);
        }
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t helpers = std::min(cores, requests.size()) - (requests.empty() ? 0 : 1);
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (std::size_t t = 0; t < helpers; ++t) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones running, and this one, do the rest
        }
    }
    work();
    for (std::thread& t : threads) t.join();
}

void finishRasterCacheWrites() { cacheWriter().finish(); }

std::uint64_t rasterCacheHash(std::string_view svgText) { return fnv1a(svgText); }

std::optional<RasterCacheName> parseRasterCacheName(std::string_view n) {
    const auto hex = [&](std::size_t from, std::size_t count) {
        if (n.size() < from + count) return false;
        for (std::size_t i = from; i < from + count; ++i)
            if (!std::isxdigit(static_cast<unsigned char>(n[i])) || std::isupper(static_cast<unsigned char>(n[i]))) return false;
        return true;
    };
    // Digits from `i` on, at least one and at most five (no side reaches 100,000 pixels).
    const auto digits = [&](std::size_t& i) {
        const std::size_t from = i;
        while (i < n.size() && i - from < 6 && std::isdigit(static_cast<unsigned char>(n[i]))) ++i;
        return i > from && i - from <= 5;
    };
    if (!hex(0, 16) || n.size() < 17 || n[16] != '_') return std::nullopt;
    std::size_t i = 17;
    if (!digits(i) || i >= n.size() || n[i] != 'x') return std::nullopt;
    ++i;
    if (!digits(i)) return std::nullopt;
    const std::string_view rest = n.substr(i);
    RasterCacheName out;
    out.hash = std::strtoull(std::string(n.substr(0, 16)).c_str(), nullptr, 16);
    if (rest == ".rgba") return out;
    out.temporary = true;
    if (rest.size() == 18 && rest.substr(0, 6) == ".rgba." && hex(i + 6, 8) && rest.substr(14) == ".tmp") return out;
    return std::nullopt;
}

std::size_t pruneRasterCache(const std::string& cacheDir, const std::unordered_set<std::uint64_t>& live,
                             std::chrono::seconds staleAge) {
    std::size_t removed = 0;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (auto it = fs::directory_iterator(cacheDir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::optional<RasterCacheName> name = parseRasterCacheName(it->path().filename().string());
        // symlink_status: a link is not the cache's own file, whatever it points at.
        if (!name || !fs::is_regular_file(it->symlink_status(ec))) continue;
        bool drop = false;
        if (name->temporary) {
            const auto written = fs::last_write_time(it->path(), ec);
            drop = !ec && now - written > staleAge;
        } else {
            drop = !live.empty() && !live.count(name->hash);
        }
        if (drop && fs::remove(it->path(), ec)) ++removed;
    }
    return removed;
}

RasterCachePruner::RasterCachePruner(std::string cacheDir, const ArtLibrary& art, std::vector<std::string> staleFiles) {
    if (cacheDir.empty()) return;
    // The list is taken here, on the caller's thread; the files are read on the pruner's.
    std::set<std::string> drawings;
    for (const auto& [name, symbol] : art.symbols())
        for (const Layer& L : symbol->layers)
            if (L.kind == LayerKind::Svg && L.svg.find("..") == std::string::npos) drawings.insert(L.svg);
    auto work = [dir = std::move(cacheDir), root = art.root(), drawings = std::move(drawings), stale = std::move(staleFiles)] {
        std::error_code ec;
        const auto now = fs::file_time_type::clock::now();
        for (const std::string& f : stale) {
            if (!fs::is_regular_file(fs::symlink_status(f, ec))) continue;
            const auto written = fs::last_write_time(f, ec);
            if (!ec && now - written > kStaleAge) fs::remove(f, ec);
        }
        std::unordered_set<std::uint64_t> live;
        std::string text, canonical;
        Rect viewBox;
        // A picture is named after the text the rasteriser is handed, the document as the art reads
        // it again (ArtLibrary::svg), not after the file's bytes.
        for (const std::string& d : drawings)
            if (readRegularFile((fs::path(root) / d).string(), artlimits::kMaxFileBytes, text) == ReadStatus::Ok &&
                parseViewBox(text, viewBox, nullptr, &canonical))
                live.insert(rasterCacheHash(canonical));
        pruneRasterCache(dir, live, kStaleAge);
    };
    try {
        thread_ = std::thread(std::move(work));
    } catch (const std::system_error&) {
        // No thread to be had: the cache is simply not pruned this time.
    }
}

RasterCachePruner::~RasterCachePruner() {
    if (thread_.joinable()) thread_.join();
}

bool RasterMasks::painted(const SvgInfo& svg, float x, float y) {
    auto it = masks_.find(&svg);
    if (it == masks_.end()) {
        Mask m;
        if (SDL_Surface* s = rasterizeSvg(svg, kScale, cacheDir_)) {
            m.w = s->w;
            m.h = s->h;
            m.alpha.resize(static_cast<std::size_t>(m.w) * static_cast<std::size_t>(m.h));
            SDL_LockSurface(s);
            for (int yy = 0; yy < m.h; ++yy) {
                const Uint8* row = static_cast<const Uint8*>(s->pixels) + yy * s->pitch;
                for (int xx = 0; xx < m.w; ++xx) m.alpha[static_cast<std::size_t>(yy * m.w + xx)] = row[xx * 4 + 3];
            }
            SDL_UnlockSurface(s);
            SDL_FreeSurface(s);
        }
        it = masks_.emplace(&svg, std::move(m)).first;
    }
    const Mask& m = it->second;
    if (m.alpha.empty()) return svg.viewBox.contains(x, y);
    // A large drawing gets its mask at a smaller scale. Compared as floats first, because a point far
    // away (or not a number) has no int to become.
    const float s = std::min({kScale, artlimits::kMaxRasterSide / svg.viewBox.w, artlimits::kMaxRasterSide / svg.viewBox.h});
    const float fx = (x - svg.viewBox.x) * s;
    const float fy = (y - svg.viewBox.y) * s;
    if (!(fx >= 0 && fy >= 0 && fx < static_cast<float>(m.w) && fy < static_cast<float>(m.h))) return false;
    const auto px = static_cast<std::size_t>(fx), py = static_cast<std::size_t>(fy);
    return m.alpha[py * static_cast<std::size_t>(m.w) + px] > 24;
}

}  // namespace eng

// zibou-bench: what the game costs on this machine, level by level and as a whole, measured the way a
// player meets it: draw times wait until the frame is finished, loads run to the level's first
// finished frame with an empty and with a filled raster cache, start-up is a real start of the
// program, and memory is the peak of a process of its own. It prints a table and, with --json FILE,
// writes the same figures.
#include <SDL.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AllocationCounter.h"
#include "Floor.h"
#include "SdlCounts.h"
#include "Session.h"
#include "Spawn.h"
#include "engine/TouchOrder.h"
#include "platform/FrameLoop.h"

namespace fs = std::filesystem;

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

const char* kUsage =
    "usage: zibou-bench [--json FILE] [--levels 1,5,16] [--quick] [--zibou PROGRAM]\n"
    "  --json FILE     also write the figures to FILE as JSON\n"
    "  --levels LIST   the levels to measure (default: all sixteen)\n"
    "  --quick         a few samples of each figure, to see that it runs\n"
    "  --zibou PROGRAM the game program to time at start-up (default: the one built beside it)\n"
    "  --soak-seconds S  how long the random play with sound lasts (default 1200, 5 with --quick; 0 skips it)\n"
    "  --drop-caches   make a cold start by dropping the whole page cache (root only; it slows the\n"
    "                  whole machine for a while) instead of evicting the programs' own files\n";

// How many samples each figure takes.
struct Samples {
    // loads counts the cold and the warm loads of a level separately, draws the rounds in which
    // game, floor and replay each draw once, and childFrames the ticks played in each level by the
    // memory child.
    int warmupTicks, ticks, draws, loads, starts, childFrames;
    double idleSettleS, idleS, soakS;
};
// The values follow the declaration order of the fields: a full run warms up for 90 ticks, times
// 1800, draws 40 rounds, and so on down to a soak of 1200 seconds. A new field needs its value in
// the same place in both sets.
constexpr Samples kFull{90, 1800, 40, 3, 5, 90, 1.0, 4.0, 1200.0};
constexpr Samples kQuick{10, 30, 3, 1, 1, 3, 0.2, 0.5, 5.0};

struct Config {
    std::vector<int> levels;
    bool quick = false;
    std::string json;
    std::string zibou = ZIBOU_BENCH_PROGRAM;
    std::string probe = ZIBOU_BENCH_PROBE;
    std::string floor = ZIBOU_BENCH_FLOOR;
    bool dropCaches = false;
    std::string assets = ZIBOU_BENCH_ASSETS;
    std::optional<double> soakS;  // the soak's length when given
    // The child that runs through the levels for the peak memory, and the one that plays with sound.
    bool child = false, soakChild = false;
    // The folder given to whichever child this is. It lies in the parent's temporary folder, and
    // the parent removes it.
    std::string childDir;
};

struct LevelFigures {
    int level = 0;
    long objects = 0;
    // ratio is drawMs over floorMs and replayRatio is drawMs over replayMs: a draw of 3 ms against
    // a floor of 2 ms gives 1.5. Either stays 0 when its divisor is 0.
    double tickUs = 0, drawMs = 0, floorMs = 0, ratio = 0, replayMs = 0, replayRatio = 0, allocsPerTick = 0, loadColdMs = 0, loadWarmMs = 0;
    long allocsMax = 0;  // in the worst tick
    bench::DrawCount drawn;
};

// A screen left alone in a shown window.
struct ScreenFigures {
    std::string name;
    double framesPerS = 0, cpuPct = 0;                           // over the whole span
    double frameWallMs = 0, frameCpuMs = 0, frameThreadMs = 0, presentMs = 0;  // medians of the frames drawn
    double tickUs = 0, tickP99Us = 0;                           // ticks as they come between frames
};

// An empty optional means the figure was not obtained; the table then says "not measured" and the
// JSON holds null, so that a failure is not mistaken for a cost of zero. The functions below fill
// in their own part and add to errors when they give up.
struct Figures {
    std::vector<LevelFigures> levels;
    std::optional<double> firstFrameMs, firstFrameColdMs, firstFrameNewMs, floorMs, floorColdMs, startRatio, startRatioCold, menuMs,
        menuColdMs, peakRssMb, textureMb, drawingTextureMb, hiddenFramesPerS, hiddenCpuPct;
    std::optional<double> soakS, soakPeakMb, soakTickP99Us, soakTickMaxUs, soakScreens;
    std::string soakAudio = "none";
    std::vector<ScreenFigures> screens;
    std::string pacing = "not measured";
    std::string coldBy = "not measured";
    std::string window = "offscreen";  // where the windowed figures were taken: desktop, xvfb or offscreen
    std::vector<std::string> errors;
};

// Works on a copy, so the caller's samples keep their order. An odd count gives the middle value,
// an even one the mean of the middle two: 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5. No samples give 0.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Keeps the order given and drops repeats: "5,1,5" becomes 5, 1. An empty item, a sign, a space or
// a number out of range refuses the list. The two-digit limit comes before the conversion, so stoi
// cannot overflow. After a refusal the output may be partly filled.
bool parseLevels(const std::string& list, std::vector<int>& out) {
    out.clear();
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (item.empty() || item.size() > 2 || item.find_first_not_of("0123456789") != std::string::npos) return false;
        const int n = std::stoi(item);
        if (n < 1 || n > Game::kLevels) return false;
        if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    }
    return !out.empty();
}

// Writes the form that parseLevels reads, to hand the chosen levels to a child process.
std::string levelList(const std::vector<int>& levels) {
    std::string s;
    for (int l : levels) s += (s.empty() ? "" : ",") + std::to_string(l);
    return s;
}

// Starts with every level chosen; --levels replaces that list, since parseLevels clears it first.
// The first bad argument ends the parsing with err set, and what was read until then stays in the
// configuration.
bool parseArgs(int argc, char** argv, Config& c, std::string& err) {
    for (int n = 1; n <= Game::kLevels; ++n) c.levels.push_back(n);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the argument after the option and moves i onto it, so that the loop does not read
        // the value as an option of its own.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return err = a + " needs a value", false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--quick") c.quick = true;
        else if (a == "--drop-caches") c.dropCaches = true;
        else if (a == "--json") {
            if (!value(c.json)) return false;
        } else if (a == "--zibou") {
            if (!value(c.zibou)) return false;
        } else if (a == "--levels") {
            if (!value(v)) return false;
            if (!parseLevels(v, c.levels)) return err = "--levels wants level numbers from 1 to 16 separated by commas, not " + v, false;
        } else if (a == "--soak-seconds") {
            if (!value(v)) return false;
            char* end = nullptr;
            const double secs = std::strtod(v.c_str(), &end);
            // The range is tested in the positive and then negated, so that "nan", which strtod
            // accepts, is refused as well: no comparison with it is true. Text left after the
            // number, as in "5s", is refused by the check on end.
            if (end == v.c_str() || *end || !(secs >= 0 && secs <= 86400)) return err = "--soak-seconds wants a number of seconds up to a day, not " + v, false;
            c.soakS = secs;
        } else if (a == "--soak-child") {
            // This option and the next are left out of the usage text: measureSoak and
            // measureMemory pass them when they run this same program again as a child.
            c.soakChild = true;
            if (!value(c.childDir)) return false;
        } else if (a == "--run-levels-child") {
            c.child = true;
            if (!value(c.childDir)) return false;
        } else return err = "unknown option " + a, false;
    }
    return true;
}

// The common ground of the sessions: headless, silent and with the default seed. Callers that want
// a shown window or sound change those fields afterwards. The cache folder decides whether a load
// is cold or warm.
bench::SessionOptions sessionIn(const Config& c, const fs::path& cache, const fs::path& store) {
    bench::SessionOptions o;
    o.assets = c.assets;
    o.cacheDir = cache.string();
    o.storeDir = store.string();
    return o;
}

// From asking for a screen to its first finished frame. The logo is drawn first, as something always
// is before a level or the menu in play.
template <class Load>
double timeLoad(bench::Session& s, Load&& load) {
    // The clock starts after this frame is finished, so none of its drawing is charged to the
    // load. settle then runs the frames the load queued, before the one that is timed to its end.
    s.drawFinished();
    const auto t0 = Clock::now();
    load();
    s.settle();
    s.drawFinished();
    return msSince(t0);
}

// The steady figures of a level already loaded in `s`: ticks, drawing and the floor.
void measureSteady(bench::Session& s, const Samples& n, LevelFigures& f) {
    eng::Engine& e = s.engine();
    // These ticks are not timed; they let the level get past its opening before it is sampled. The
    // objects are counted after them, so the count is of the level in motion.
    for (int i = 0; i < n.warmupTicks; ++i) e.tick();
    f.objects = bench::countObjects(e.root());
    std::vector<double> ticks;
    ticks.reserve(static_cast<std::size_t>(n.ticks));
    long allocations = 0;
    for (int i = 0; i < n.ticks; ++i) {
        // The counter is read right around the tick and the sample is stored after that, so the
        // benchmark's own vector adds nothing to the tick's allocations.
        const long before = g_allocations.load(std::memory_order_relaxed);
        const auto t0 = Clock::now();
        e.tick();
        const auto t1 = Clock::now();
        const long made = g_allocations.load(std::memory_order_relaxed) - before;
        allocations += made;
        f.allocsMax = std::max(f.allocsMax, made);
        ticks.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    f.tickUs = median(ticks);
    f.allocsPerTick = static_cast<double>(allocations) / std::max(1, n.ticks);

    // Whatever appeared since the load is rasterised before the timing starts.
    s.drawFinished();
    s.drawFinished();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s.renderer(), &w, &h);
    // Counting spans just the host's frame; the read-back that finishes it comes after
    // stopCounting.
    bench::startCounting(w, h);
    s.host().renderFrame();
    f.drawn = bench::stopCounting();
    bench::finishFrame(s.renderer());
    // A copy, because the recording lasts only until counting starts again. Its texture pointers
    // are still those of this session's renderer, so the session has to outlive the replays.
    const std::vector<bench::RecordedCall> calls = bench::recordedCalls();
    bench::Floor floor(s.renderer(), f.drawn);
    // The floor and the replay are each drawn once untimed, so that what their first use costs
    // stays out of the samples.
    floor.drawFinished();
    bench::drawRecordedFinished(s.renderer(), calls);
    // Taken in turn, so that a machine whose speed drifts slows all alike.
    std::vector<double> ours, bare, replayed;
    // One round draws the same scene three ways: by the game, by the floor and by replaying the
    // recorded calls. No tick runs between rounds, so the scene is not moved on by the engine
    // while it is compared.
    for (int i = 0; i < n.draws; ++i) {
        auto t0 = Clock::now();
        s.drawFinished();
        ours.push_back(msSince(t0));
        t0 = Clock::now();
        floor.drawFinished();
        bare.push_back(msSince(t0));
        t0 = Clock::now();
        bench::drawRecordedFinished(s.renderer(), calls);
        replayed.push_back(msSince(t0));
    }
    f.drawMs = median(ours);
    f.floorMs = median(bare);
    f.ratio = f.floorMs > 0 ? f.drawMs / f.floorMs : 0;
    f.replayMs = median(replayed);
    f.replayRatio = f.replayMs > 0 ? f.drawMs / f.replayMs : 0;
}

bool measureLevel(const Config& c, const Samples& n, const fs::path& tmp, int level, LevelFigures& f, std::string& err) {
    f.level = level;
    const fs::path store = tmp / "store";
    std::vector<double> cold, warm;
    for (int r = 0; r < n.loads; ++r) {
        // A folder not used before makes the load cold: level 5 with three loads uses level5-0,
        // level5-1 and level5-2. Each round also builds a new session, so no texture in memory
        // carries over.
        const fs::path cache = tmp / ("level" + std::to_string(level) + "-" + std::to_string(r));
        bench::Session s(sessionIn(c, cache, store));
        if (!s.ok()) return err = s.error(), false;
        cold.push_back(timeLoad(s, [&] { s.game().LoadLevel(level); }));
    }
    // The first cold load has filled this folder, and the warm loads share it. This relies on at
    // least one load being sampled.
    const fs::path filled = tmp / ("level" + std::to_string(level) + "-0");
    for (int r = 0; r < n.loads; ++r) {
        bench::Session s(sessionIn(c, filled, store));
        if (!s.ok()) return err = s.error(), false;
        warm.push_back(timeLoad(s, [&] { s.game().LoadLevel(level); }));
        // The steady figures come from the last warm session, while its level is still loaded; the
        // session ends with this pass of the loop.
        if (r == n.loads - 1) measureSteady(s, n, f);
    }
    f.loadColdMs = median(cold);
    f.loadWarmMs = median(warm);
    return true;
}

void measureMenu(const Config& c, const Samples& n, const fs::path& tmp, Figures& out) {
    std::vector<double> warm;
    // One round more than loads: the first fills the menu's cache and gives the cold figure, the
    // others are warm. With three loads that makes four sessions. measureScreens later uses the
    // same cache folder.
    for (int r = 0; r <= n.loads; ++r) {
        bench::Session s(sessionIn(c, tmp / "menu", tmp / "store"));
        if (!s.ok()) return out.errors.push_back("menu: " + s.error());
        const double ms = timeLoad(s, [&] { s.game().LoadMenuMain(); });
        if (r == 0) out.menuColdMs = ms;
        else warm.push_back(ms);
    }
    out.menuMs = median(warm);
}

// Starts of the game beside starts of the floor program, taken in turn: a first start in a new data
// folder (no raster cache yet), then the two programs cold (their files out of the page cache) and warm.
void measureStart(const Config& c, const Samples& n, const fs::path& tmp, Figures& out) {
    std::vector<double> fresh, cold, warm, floorCold, floorWarm, ratioCold, ratioWarm;
    const fs::path dir = tmp / "start";
    fs::create_directories(dir);
    const std::vector<std::string> game = {c.zibou, "--data-dir", dir.string(), "--seed", "1"};
    const std::vector<std::string> floor = {c.floor};
    // What a cold start reads: the programs' own mapped files (their libraries, the GL driver, found by
    // a first start of each), the game's art, sounds and fonts and its data folder.
    std::vector<std::string> gameFiles = {c.assets, fs::path(c.zibou).parent_path().string() + "/data", dir.string()};
    std::vector<std::string> floorFiles;
    // Tells how the latest cold start was made. It stays false when dropping was not asked for or
    // not permitted, and the files are then evicted one by one instead.
    bool dropped = false;
    // Runs one start and appends its time. A failure is recorded and returns false, which makes
    // measureStart give up; as the results are stored at its very end, none of the start figures
    // is then filled in.
    auto start = [&](const std::vector<std::string>& command, std::vector<std::string>* files, bool coldStart,
                     std::vector<double>& into) {
        if (coldStart) {
            if (c.dropCaches) dropped = bench::dropPageCache();
            if (!dropped) bench::evictFromPageCache(*files);
        }
        bench::StartFigure f = bench::timeFirstFrame(command, c.probe);
        if (f.ms < 0) return out.errors.push_back("first frame: " + f.error), false;
        // The list of files to evict grows with what each start had mapped, without repeats, so
        // that a later cold start covers libraries and drivers known only once the program has
        // run.
        if (files)
            for (std::string& m : f.mapped)
                if (std::find(files->begin(), files->end(), m) == files->end()) files->push_back(std::move(m));
        into.push_back(f.ms);
        return true;
    };
    for (int r = 0; r < n.starts; ++r) {
        // A data folder for each round, so that no raster cache is found there. The files
        // themselves may already be in the page cache: this measures a first run of the game and
        // not a cold disk.
        const fs::path freshDir = tmp / ("start-new-" + std::to_string(r));
        fs::create_directories(freshDir);
        if (!start({c.zibou, "--data-dir", freshDir.string(), "--seed", "1"}, &gameFiles, false, fresh)) return;
    }
    std::vector<double> unused;
    // One start of each program whose time is thrown away. The game fills the cache in its data
    // folder and the floor program reveals its mapped files, both of which the cold rounds need.
    if (!start(game, &gameFiles, false, unused) || !start(floor, &floorFiles, false, unused)) return;
    // Each warm start right after its own program's cold one: the other's cold start evicts the files
    // the two share.
    for (int r = 0; r < n.starts; ++r) {
        if (!start(game, &gameFiles, true, cold) || !start(game, &gameFiles, false, warm)) return;
        if (!start(floor, &floorFiles, true, floorCold) || !start(floor, &floorFiles, false, floorWarm)) return;
        // The ratio is taken within a round and its median later, so a round slowed by the machine
        // hardly distorts it: 600 ms against 200 ms gives 3, and so does 900 against 300.
        ratioCold.push_back(cold.back() / floorCold.back());
        ratioWarm.push_back(warm.back() / floorWarm.back());
    }
    out.firstFrameNewMs = median(fresh);
    out.firstFrameColdMs = median(cold);
    out.firstFrameMs = median(warm);
    out.floorColdMs = median(floorCold);
    out.floorMs = median(floorWarm);
    out.startRatioCold = median(ratioCold);
    out.startRatio = median(ratioWarm);
    out.coldBy = dropped ? "page cache dropped" : "files evicted from the page cache";
}

// CPU time of the whole process (every thread, the driver's included), and of the calling thread
// alone, in milliseconds.
double clockMs(clockid_t id) {
    timespec t{};
    clock_gettime(id, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}
double cpuMs() { return clockMs(CLOCK_PROCESS_CPUTIME_ID); }
double threadCpuMs() { return clockMs(CLOCK_THREAD_CPUTIME_ID); }

// Picks the sample at the nearest rank, without interpolating. For 101 samples and p = 0.99 the
// index is 99, the second largest. For 10 samples it is 9, the largest, so in a short run the 99th
// percentile is simply the maximum.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

// The host as the frame loop sees it, with each frame it draws timed: wall time (the present's wait
// included), CPU of the whole process and of the game's thread alone.
class TimedHost : public eng::FrameHost {
public:
    // Holds a reference only, so the host must outlive this object. Everything but drawFrame is
    // passed straight on, which leaves the loop behaving as it does with the bare host.
    explicit TimedHost(eng::SdlHost& host) : host_(host) {}
    bool pumpEvents() override { return host_.pumpEvents(); }
    bool windowShown() const override { return host_.windowShown(); }
    bool takeRedrawRequest() override { return host_.takeRedrawRequest(); }
    bool quitRequested() const override { return host_.quitRequested(); }
    void drawFrame() override {
        // All four clocks are read before the frame and again after it, and the differences are
        // the frame's cost. The present's share is the growth of the total that bench keeps for
        // the whole program.
        const double w0 = eng::realTimeMs(), c0 = cpuMs(), t0 = threadCpuMs(), p0 = bench::presentWaitMs();
        host_.drawFrame();
        lastWallMs = eng::realTimeMs() - w0;
        // lastWallMs is updated even when nothing is being recorded, because timedPass subtracts
        // it from the pass. The lists grow only while recording, so each keeps one entry for each
        // recorded frame.
        if (!recording) return;
        wallMs.push_back(lastWallMs);
        cpuMsPerFrame.push_back(cpuMs() - c0);
        threadMs.push_back(threadCpuMs() - t0);
        presentMs.push_back(bench::presentWaitMs() - p0);
    }
    void clear() { wallMs.clear(), cpuMsPerFrame.clear(), threadMs.clear(), presentMs.clear(); }

    bool recording = false;
    double lastWallMs = 0;
    std::vector<double> wallMs, cpuMsPerFrame, threadMs, presentMs;

private:
    eng::SdlHost& host_;
};

// One pass of the frame loop and the wait after it, as the program's own loop makes them. A pass that
// ran one tick adds that tick's time to `ticks`: what the pass took beyond its frame (the events too).
bool timedPass(eng::FrameLoop& loop, TimedHost& timed, eng::SdlHost& host, std::vector<double>* ticks) {
    // The counts before the step are compared with those after it, to learn whether this pass
    // ticked or drew.
    const long ticked = loop.ticksRun(), drawn = loop.framesDrawn();
    const double t0 = eng::realTimeMs();
    const bool open = loop.step(t0);
    // Without a frame in this pass lastWallMs belongs to an earlier one and must not be
    // subtracted.
    const double frame = loop.framesDrawn() > drawn ? timed.lastWallMs : 0;
    // A pass that caught up on several ticks is left out, since its time cannot be divided among
    // them. A pass of 9 ms with a frame of 8 ms counts as a tick of 1000 microseconds.
    if (ticks && loop.ticksRun() - ticked == 1) ticks->push_back((eng::realTimeMs() - t0 - frame) * 1000.0);
    if (!open) return false;
    // A paused loop has no next tick worth sleeping for, so it waits for an event, 250 ms at most,
    // which keeps the callers checking their end time.
    if (loop.paused()) host.waitForEvent(250);
    else eng::sleepUntilMs(loop.nextTickMs());
    return true;
}

// The real frame loop in a window shown as in play, vsync as shipped, on each screen left alone:
// frames a second, the share of a core the whole process uses, and each frame's and tick's cost, the
// ticks interleaved with frames as in play. The main menu is measured once more with the window hidden.
void measureScreens(const Config& c, const Samples& n, const fs::path& tmp, Figures& out) {
    // Has to come before the session is made, as SDL reads the hint when its video part starts.
    if (!bench::haveDisplay()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    bench::SessionOptions o = sessionIn(c, tmp / "menu", tmp / "store");
    o.window = true;
    bench::Session s(o);
    if (!s.ok()) return out.errors.push_back("screens: " + s.error());
    TimedHost timed(s.host());
    out.pacing = eng::describePacing(s.host().presentPacing());
    // Empty until the first screen is loaded; runFor and measure use it without a check, so each
    // screen sets it before calling them.
    std::unique_ptr<eng::FrameLoop> loop;
    bool open = true;
    std::vector<double> ticks;
    // The time is looked at between passes, so a span may run over by the length of one pass. It
    // ends early once the loop reports its end, and open then stays false for all that follows.
    auto runFor = [&](double seconds) {
        const double end = eng::realTimeMs() + seconds * 1000.0;
        while (open && eng::realTimeMs() < end) open = timedPass(*loop, timed, s.host(), timed.recording ? &ticks : nullptr);
    };
    // Clears the samples, records for the given span and reduces them to medians. If the loop
    // ended on the way, the error is noted and the figures come back with little more than the
    // name.
    auto measure = [&](const std::string& name, double seconds) {
        ScreenFigures f;
        f.name = name;
        ticks.clear();
        timed.clear();
        timed.recording = true;
        const double t0 = eng::realTimeMs(), c0 = cpuMs();
        const long frames = loop->framesDrawn();
        runFor(seconds);
        timed.recording = false;
        const double t1 = eng::realTimeMs();
        if (!open || t1 <= t0) return out.errors.push_back("screens: the frame loop ended on " + name), f;
        f.framesPerS = static_cast<double>(loop->framesDrawn() - frames) * 1000.0 / (t1 - t0);
        // CPU time of all threads over wall time: 400 ms used in 4000 ms is 10 %. Several busy
        // threads can take it above 100.
        f.cpuPct = (cpuMs() - c0) * 100.0 / (t1 - t0);
        f.frameWallMs = median(timed.wallMs);
        f.frameCpuMs = median(timed.cpuMsPerFrame);
        f.frameThreadMs = median(timed.threadMs);
        f.presentMs = median(timed.presentMs);
        f.tickUs = median(ticks);
        f.tickP99Us = percentile(ticks, 0.99);
        return f;
    };
    struct Screen {
        std::string name;
        std::function<void()> load;
    };
    // The main menu has to stay first: toJson takes the front entry for the idle figures, and the
    // hidden-window measurement below looks for this name.
    std::vector<Screen> screens = {{"main menu", [&] { s.game().LoadMenuMain(); }},
                                   {"level selection", [&] { s.game().LoadMenuSelection(); }},
                                   {"options", [&] { s.game().LoadMenuOptions(); }}};
    // The level is captured by value because the function runs after this loop variable is gone;
    // the session is captured by reference and outlives the list.
    for (int level : c.levels) screens.push_back({"level " + std::to_string(level), [&s, level] { s.game().LoadLevel(level); }});
    for (const Screen& screen : screens) {
        screen.load();
        s.settle();
        // A loop of its own for each screen, so that the load's stall is not caught up as ticks.
        loop = std::make_unique<eng::FrameLoop>(s.engine(), timed, eng::realTimeMs());
        // Runs without recording, so the frames right after the load are in none of the figures.
        runFor(n.idleSettleS);
        out.screens.push_back(measure(screen.name, n.idleS));
        if (!open) return;
        if (screen.name != "main menu") continue;
        // Half the usual spans do for the hidden window. Its figures go into their own two fields
        // and not into the list of screens, and the window is shown again before the next screen
        // is loaded.
        SDL_Window* win = SDL_RenderGetWindow(s.renderer());
        SDL_HideWindow(win);
        runFor(n.idleSettleS / 2);
        const ScreenFigures hidden = measure("main menu, hidden", n.idleS / 2);
        out.hiddenFramesPerS = hidden.framesPerS;
        out.hiddenCpuPct = hidden.cpuPct;
        SDL_ShowWindow(win);
        if (!open) return;
    }
}

// Runs through the levels in a process of its own, so that only the game's memory is counted.
void measureMemory(const Config& c, const fs::path& tmp, Figures& out) {
    // /proc/self/exe is this very program. The child gets its own folder, so it starts with an
    // empty raster cache and its peak includes rasterising the drawings.
    std::vector<std::string> argv = {"/proc/self/exe", "--run-levels-child", (tmp / "child").string(), "--levels", levelList(c.levels)};
    if (c.quick) argv.push_back("--quick");
    const bench::ChildFigure f = bench::runChild(argv);
    if (f.peakKiB < 0) return out.errors.push_back("memory: " + f.error);
    // From KiB to MiB: a peak of 204800 KiB is 200.
    out.peakRssMb = static_cast<double>(f.peakKiB) * 1024.0 / kMiB;
    double all = -1, drawings = -1;
    // Reads the line printed at the end of runLevelsChild; the two formats have to change
    // together. A mismatch loses the texture figures only, since the peak is already stored.
    if (std::sscanf(f.out.c_str(), "texture_bytes %lf drawing_texture_bytes %lf", &all, &drawings) == 2 && all >= 0) {
        out.textureMb = all / kMiB;
        out.drawingTextureMb = drawings / kMiB;
    } else {
        out.errors.push_back("memory: the child did not report its textures");
    }
}

// The child's side: a few seconds of play in each level, every tick drawn.
int runLevelsChild(const Config& c, const Samples& n) {
    const fs::path dir(c.childDir);
    // One session runs through all the levels, so the peak also reflects whatever the game keeps
    // from one level to the next.
    bench::Session s(sessionIn(c, dir / "cache", dir / "store"));
    if (!s.ok()) {
        std::fprintf(stderr, "zibou-bench: %s\n", s.error().c_str());
        return 1;
    }
    s.drawFinished();
    for (int level : c.levels) {
        s.game().LoadLevel(level);
        s.settle();
        for (int i = 0; i < n.childFrames; ++i) {
            s.engine().tick();
            s.drawFinished();
        }
    }
    // Printed while the session is alive, as its end would destroy the textures being counted. The
    // parent parses standard output from its first character, so nothing may be printed there
    // before this line; errors go to standard error.
    std::printf("texture_bytes %zu drawing_texture_bytes %zu\n", bench::liveTextureBytes(), s.host().drawingTextureBytes());
    return 0;
}

// The random play with sound in a process of its own, whose peak resident memory the system counts.
void measureSoak(const Config& c, const Samples& n, const fs::path& tmp, Figures& out) {
    // A length given on the command line wins over the sample set's. Zero skips the soak and
    // leaves its figures unmeasured.
    const double seconds = c.soakS.value_or(n.soakS);
    if (seconds <= 0) return;
    // The child is not told about --quick; the length passed here is already the one to use.
    std::vector<std::string> argv = {"/proc/self/exe", "--soak-child", (tmp / "soak").string(), "--soak-seconds", std::to_string(seconds),
                                     "--levels", levelList(c.levels)};
    const bench::ChildFigure f = bench::runChild(argv);
    if (f.peakKiB < 0) return out.errors.push_back("soak: " + f.error);
    out.soakPeakMb = static_cast<double>(f.peakKiB) / 1024.0;
    out.soakS = seconds;
    double p99 = -1, worst = -1, screens = -1;
    // The format stops at 63 characters, which leaves room for the closing zero.
    char audio[64] = "";
    if (std::sscanf(f.out.c_str(), "tick_p99_us %lf tick_max_us %lf screens %lf audio %63s", &p99, &worst, &screens, audio) == 4) {
        out.soakAudio = audio;
        out.soakTickP99Us = p99;
        out.soakTickMaxUs = worst;
        out.soakScreens = screens;
    } else {
        out.errors.push_back("soak: the child did not report its ticks");
    }
}

// The child's side: random taps, drags, long holds and the menu key in a shown window, in real time,
// with the sounds mixed by a real audio driver (SDL's disk driver into nothing, unless one is named).
int runSoakChild(const Config& c, double seconds) {
    // The last argument 0 keeps a value the user has already set. Both variables must be in place
    // before the session starts the audio.
    setenv("SDL_AUDIODRIVER", "disk", 0);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
    if (!bench::haveDisplay()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    const fs::path dir(c.childDir);
    bench::SessionOptions o = sessionIn(c, dir / "cache", dir / "store");
    o.window = true;
    o.sounds = (fs::path(c.zibou).parent_path() / "data").string();
    // This seed and the generator's below are fixed, so the same sequence of random choices is
    // drawn in each run. The play runs in real time, so two runs may still differ.
    o.seed = 7;
    bench::Session s(o);
    if (!s.ok()) {
        std::fprintf(stderr, "zibou-bench: %s\n", s.error().c_str());
        return 1;
    }
    TimedHost timed(s.host());
    eng::FrameLoop loop(s.engine(), timed, eng::realTimeMs());
    eng::Engine& e = s.engine();
    std::mt19937 gen(11);
    auto uniform = [&gen](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(gen); };
    std::vector<double> ticks;
    std::set<std::string> screens;
    // What the finger does next, in ticks: a tap lifts on the next tick, a drag moves for a few, a hold
    // (sometimes on the home button's corner) lasts over a second.
    int busy = 0, moves = 0;
    float x = 0, y = 0;
    bool down = false;
    // Called once after a pass that ticked. It either carries on the gesture under way, lets an
    // idle tick go by, or draws the next action.
    auto nextInput = [&] {
        if (down && busy > 0) {
            if (moves > 0) {
                // A step goes up to 80 pixels along each axis and is held inside the 1024 by 768
                // stage.
                x = std::clamp(x + uniform(-80.0f, 80.0f), 0.0f, 1023.0f), y = std::clamp(y + uniform(-80.0f, 80.0f), 0.0f, 767.0f);
                e.input(eng::Engine::RawKind::Move, eng::kMouseTouchId, x, y, true);
                --moves;
            }
            // The lift comes in the same call as the last move. With busy and moves at 3, the
            // three ticks after the press each move, and the third also lifts.
            if (--busy == 0) {
                e.input(eng::Engine::RawKind::Up, eng::kMouseTouchId, x, y, true);
                down = false;
            }
            return;
        }
        // An idle span of 3 returns on two ticks and chooses a new action on the third.
        if (busy > 0 && --busy > 0) return;
        const float roll = uniform(0.0f, 1.0f);
        x = uniform(0.0f, 1024.0f), y = uniform(0.0f, 768.0f);
        // Of the rolls, 55 % are taps, 20 % drags of 1 to 6 moves, 3 % holds of 45 ticks, 2 % the
        // menu key and the remaining 20 % pauses. The limits are cumulative, so changing one
        // shifts the share of the next branch as well.
        if (roll < 0.55f) {
            busy = 1, moves = 0;
        } else if (roll < 0.75f) {
            busy = moves = 1 + static_cast<int>(uniform(0.0f, 6.0f));
        } else if (roll < 0.78f) {
            // Half of the holds are moved into the top left 120 by 120 pixels.
            if (uniform(0.0f, 1.0f) < 0.5f) x = uniform(0.0f, 120.0f), y = uniform(0.0f, 120.0f);
            busy = 45, moves = 0;
        } else if (roll < 0.80f) {
            // Nothing is pressed here, so down and busy stay clear and the next call draws again.
            e.key(eng::Key::Menu);
            return;
        } else {
            busy = 1 + static_cast<int>(uniform(0.0f, 8.0f));
            return;
        }
        e.input(eng::Engine::RawKind::Down, eng::kMouseTouchId, x, y, true);
        down = true;
    };
    bool open = true;
    const double end = eng::realTimeMs() + seconds * 1000.0;
    while (open && eng::realTimeMs() < end) {
        const long ticked = loop.ticksRun();
        open = timedPass(loop, timed, s.host(), &ticks);
        // Passes that did not tick give no input, which keeps the gestures measured in ticks
        // however fast the loop turns.
        if (loop.ticksRun() == ticked) continue;
        nextInput();
        // The first child of ContainerMain stands for the screen being shown; the container may be
        // absent or empty, for instance between two screens. Its class name goes into the set,
        // which stops growing at 64.
        const eng::DisplayObject* top = s.game().ContainerMain && s.game().ContainerMain->numChildren() ? s.game().ContainerMain->childAt(0) : nullptr;
        if (top && screens.size() < 64) screens.insert(top->className());
    }
    // max_element on an empty list gives the end, which must not be read.
    const double worst = ticks.empty() ? 0 : *std::max_element(ticks.begin(), ticks.end());
    const char* audio = SDL_GetCurrentAudioDriver();
    // Four fields in the form measureSoak scans. A missing driver is written as "none", because an
    // empty last field would make the parent reject the whole line.
    std::printf("tick_p99_us %.1f tick_max_us %.1f screens %zu audio %s\n", percentile(ticks, 0.99), worst, screens.size(),
                audio && *audio ? audio : "none");
    return 0;
}

// Gives 12.3 ms for 12.34 with the default single digit. The result is a temporary: the c_str()
// calls in printTable are valid because each is used within its own statement.
std::string fmt(const std::optional<double>& v, const char* unit, int digits = 1) {
    if (!v) return "not measured";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f%s", digits, *v, unit);
    return buf;
}

void printTable(const Figures& f, std::FILE* out) {
    // The widths in this heading match those of the rows below, so a new column needs the same
    // width in both.
    std::fprintf(out, "%5s %7s %8s %8s %8s %6s %9s %6s %7s %5s %6s %6s %8s %8s\n", "level", "objects", "tick_us", "draw_ms",
                 "floor_ms", "ratio", "replay_ms", "replay", "allocs", "max", "quads", "calls", "cold_ms", "warm_ms");
    for (const LevelFigures& l : f.levels)
        std::fprintf(out, "%5d %7ld %8.1f %8.2f %8.2f %6.2f %9.2f %6.2f %7.2f %5ld %6ld %6ld %8.1f %8.1f\n", l.level, l.objects,
                     l.tickUs, l.drawMs, l.floorMs, l.ratio, l.replayMs, l.replayRatio, l.allocsPerTick, l.allocsMax, l.drawn.quads, l.drawn.calls,
                     l.loadColdMs, l.loadWarmMs);
    std::fprintf(out, "start-up to the first frame (%s window): %s warm, %s cold (%s), %s in a new data folder\n",
                 f.window.c_str(), fmt(f.firstFrameMs, " ms").c_str(), fmt(f.firstFrameColdMs, " ms").c_str(), f.coldBy.c_str(),
                 fmt(f.firstFrameNewMs, " ms").c_str());
    std::fprintf(out, "the floor program's start: %s warm, %s cold; the game's over the floor's: %s warm, %s cold\n",
                 fmt(f.floorMs, " ms").c_str(), fmt(f.floorColdMs, " ms").c_str(), fmt(f.startRatio, "", 2).c_str(),
                 fmt(f.startRatioCold, "", 2).c_str());
    std::fprintf(out, "main menu's first frame: %s warm, %s cold\n", fmt(f.menuMs, " ms").c_str(), fmt(f.menuColdMs, " ms").c_str());
    std::fprintf(out, "peak resident memory over the levels: %s\n", fmt(f.peakRssMb, " MiB").c_str());
    std::fprintf(out, "texture memory after the levels: %s (%s of it the drawings')\n", fmt(f.textureMb, " MiB").c_str(),
                 fmt(f.drawingTextureMb, " MiB").c_str());
    std::fprintf(out, "each screen left alone in a shown window (%s, %s): frames a second, share of a core,\n"
                      "each frame's wall time, CPU (whole process, game thread) and wait in the present, each tick between frames\n",
                 f.window.c_str(), f.pacing.c_str());
    std::fprintf(out, "%-16s %6s %6s %8s %8s %9s %10s %8s %8s\n", "screen", "fps", "cpu_%", "wall_ms", "cpu_ms", "thread_ms",
                 "present_ms", "tick_us", "tick_p99");
    for (const ScreenFigures& sc : f.screens)
        std::fprintf(out, "%-16s %6.1f %6.1f %8.2f %8.2f %9.2f %10.2f %8.1f %8.1f\n", sc.name.c_str(), sc.framesPerS, sc.cpuPct,
                     sc.frameWallMs, sc.frameCpuMs, sc.frameThreadMs, sc.presentMs, sc.tickUs, sc.tickP99Us);
    // soakS is set once the child has ended well. Its tick figures may still be missing if its
    // report could not be read, and then print as not measured one by one.
    if (!f.soakS) std::fprintf(out, "random play with sound: not measured\n");
    else
        std::fprintf(out, "random play with sound (%s audio driver) for %s: peak resident memory %s, ticks p99 %s, longest %s, %s screens seen\n",
                     f.soakAudio.c_str(), fmt(f.soakS, " s", 0).c_str(), fmt(f.soakPeakMb, " MiB").c_str(), fmt(f.soakTickP99Us, " us").c_str(),
                     fmt(f.soakTickMaxUs, " us").c_str(), fmt(f.soakScreens, "", 0).c_str());
    std::fprintf(out, "the main menu with the window hidden: %s frames a second, using %s of a core\n", fmt(f.hiddenFramesPerS, "").c_str(),
                 fmt(f.hiddenCpuPct, " %").c_str());
}

// The ordered kind of JSON keeps the keys in the order they are added here, so files from two runs
// can be compared line by line.
nlohmann::ordered_json toJson(const Figures& f, const Config& c) {
    nlohmann::ordered_json j;
    j["levels"] = nlohmann::ordered_json::array();
    for (const LevelFigures& l : f.levels)
        j["levels"].push_back({{"level", l.level},
                               {"objects", l.objects},
                               {"tick_us", l.tickUs},
                               {"draw_ms", l.drawMs},
                               {"floor_ms", l.floorMs},
                               {"ratio", l.ratio},
                               {"replay_ms", l.replayMs},
                               {"replay_ratio", l.replayRatio},
                               {"allocs_per_tick", l.allocsPerTick},
                               {"allocs_max_tick", l.allocsMax},
                               {"load_cold_ms", l.loadColdMs},
                               {"load_warm_ms", l.loadWarmMs},
                               {"quads", l.drawn.quads},
                               {"draw_calls", l.drawn.calls},
                               {"filled_px", l.drawn.area}});
    // A figure that was not taken is written as null, so its key is present in either case.
    auto put = [&j](const char* key, const std::optional<double>& v) { j[key] = v ? nlohmann::ordered_json(*v) : nullptr; };
    put("first_frame_ms", f.firstFrameMs);
    put("first_frame_cold_ms", f.firstFrameColdMs);
    put("first_frame_new_data_ms", f.firstFrameNewMs);
    put("floor_first_frame_ms", f.floorMs);
    put("floor_first_frame_cold_ms", f.floorColdMs);
    put("start_ratio", f.startRatio);
    put("start_ratio_cold", f.startRatioCold);
    j["cold_start_by"] = f.coldBy;
    put("menu_ms", f.menuMs);
    put("menu_cold_ms", f.menuColdMs);
    put("peak_rss_mb", f.peakRssMb);
    // The front entry is the main menu, the first screen measureScreens takes. With no screens at
    // all both idle figures are null.
    const ScreenFigures* menu = f.screens.empty() ? nullptr : &f.screens.front();
    put("idle_frames_per_s", menu ? std::optional<double>(menu->framesPerS) : std::nullopt);
    put("idle_cpu_pct", menu ? std::optional<double>(menu->cpuPct) : std::nullopt);
    put("hidden_frames_per_s", f.hiddenFramesPerS);
    put("hidden_cpu_pct", f.hiddenCpuPct);
    put("texture_mb", f.textureMb);
    put("drawing_texture_mb", f.drawingTextureMb);
    j["screens"] = nlohmann::ordered_json::array();
    for (const ScreenFigures& sc : f.screens)
        j["screens"].push_back({{"screen", sc.name},
                                {"frames_per_s", sc.framesPerS},
                                {"cpu_pct", sc.cpuPct},
                                {"frame_wall_ms", sc.frameWallMs},
                                {"frame_cpu_ms", sc.frameCpuMs},
                                {"frame_thread_cpu_ms", sc.frameThreadMs},
                                {"present_ms", sc.presentMs},
                                {"tick_us", sc.tickUs},
                                {"tick_p99_us", sc.tickP99Us}});
    put("soak_s", f.soakS);
    put("soak_peak_rss_mb", f.soakPeakMb);
    put("soak_tick_p99_us", f.soakTickP99Us);
    put("soak_tick_max_us", f.soakTickMaxUs);
    put("soak_screens", f.soakScreens);
    j["soak_audio_driver"] = f.soakAudio;
    j["present_pacing"] = f.pacing;
    j["window"] = f.window;
    j["quick"] = c.quick;
    j["errors"] = f.errors;
    return j;
}

}  // namespace

int main(int argc, char** argv) {
    Config c;
    std::string err;
    // Help is recognised as the first argument only; further on, parseArgs refuses it as an
    // unknown option.
    if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!parseArgs(argc, argv, c, err)) {
        std::fprintf(stderr, "zibou-bench: %s\n%s", err.c_str(), kUsage);
        // Exit code 2 means a wrong command line; 1 means that something could not be measured or
        // written.
        return 2;
    }
    const Samples& n = c.quick ? kQuick : kFull;
    // The children branch off before a temporary folder is made: they work inside their parent's
    // and leave the removal to it.
    if (c.child) return runLevelsChild(c, n);
    if (c.soakChild) return runSoakChild(c, c.soakS.value_or(n.soakS));

    std::string pattern = (fs::temp_directory_path() / "zibou-bench-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's in the string itself, so the path is built
    // from it only afterwards.
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "zibou-bench: cannot make a temporary folder\n");
        return 1;
    }
    const fs::path tmp(pattern);
    Figures f;
    for (int level : c.levels) {
        LevelFigures l;
        // A level that fails ends the series of levels, but the ones already measured are kept and
        // the other measurements still run.
        if (!measureLevel(c, n, tmp, level, l, err)) {
            f.errors.push_back("level " + std::to_string(level) + ": " + err);
            break;
        }
        f.levels.push_back(l);
        // Progress goes to standard error, so that standard output carries the table alone.
        std::fprintf(stderr, "level %d measured\n", level);
    }
    measureMenu(c, n, tmp, f);
    measureMemory(c, tmp, f);
    {
        // The display lives as long as this block. It has to be up before the windowed
        // measurements, whose children inherit DISPLAY, and it is shut down before the temporary
        // folder is removed.
        bench::PrivateDisplay display;
        // A desktop wins over a private server; with neither, the field keeps its default of
        // "offscreen".
        if (bench::haveDisplay()) f.window = "desktop";
        else if (display.start()) f.window = "xvfb";
        measureStart(c, n, tmp, f);
        measureScreens(c, n, tmp, f);
        measureSoak(c, n, tmp, f);
    }
    std::error_code ec;
    // The form with an error code does not throw, so a folder that cannot be removed does not cost
    // the figures.
    fs::remove_all(tmp, ec);

    printTable(f, stdout);
    for (const std::string& e : f.errors) std::fprintf(stderr, "zibou-bench: %s\n", e.c_str());
    if (!c.json.empty()) {
        std::ofstream out(c.json);
        // The errors are part of the JSON too, so the file shows by itself whether its figures are
        // complete.
        out << toJson(f, c).dump(2) << "\n";
        if (!out) {
            std::fprintf(stderr, "zibou-bench: cannot write %s\n", c.json.c_str());
            return 1;
        }
    }
    return f.errors.empty() ? 0 : 1;
}

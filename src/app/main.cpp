// zibou: the game, in a window or headless for scripted runs and tests.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <thread>

#include "app/Classes.h"
#include "app/CheckAssets.h"
#include "app/Options.h"
#include "app/PlayLoop.h"
#include "app/Script.h"
#include "engine/Engine.h"
#include "engine/ReadBounded.h"
#include "platform/SdlHost.h"
#include "platform/SdlText.h"
#include "platform/StopSignals.h"
#include "platform/SvgRaster.h"
#include "shell/Game.h"
#include "shell/SoundControl.h"

namespace fs = std::filesystem;

namespace {

std::string envOr(const char* var, const std::string& fallback) {
    const char* v = std::getenv(var);
    return v && *v ? std::string(v) : fallback;
}

// A data folder, found from where the program itself is, so that an install can be moved: the one
// an environment variable names; else, holding `probe`, `share/zibou/<sub>` beside the program's
// folder (an installed game), `share/games/zibou/<sub>` (the Debian package's layout, with the program
// in `games/`), `<sub>` in the program's folder (the build tree's generated sounds) or `<sub>` beside
// it (the checkout's art, for a build tree inside the checkout).
// A build tree outside the checkout says where its data is in a small file beside the program
// ("assets=DIR", "data=DIR" lines), which is never installed.
std::string buildTreeFolder(const fs::path& here, const char* sub) {
    std::ifstream in(here / "zibou-build-paths");
    std::string line;
    for (int n = 0; n < 8 && std::getline(in, line); ++n)
        if (line.size() < 4096 && line.rfind(std::string(sub) + "=", 0) == 0) return line.substr(std::strlen(sub) + 1);
    return {};
}

std::string locate(const char* var, const char* sub, const char* probe) {
    if (const char* v = std::getenv(var); v && *v) return v;
    const std::string base = eng::programFolder();
    if (base.empty()) return sub;
    const fs::path here(base);
    const fs::path candidates[] = {here / ".." / "share" / "zibou" / sub, here / ".." / "share" / "games" / "zibou" / sub,
                                   here / sub, here / ".." / sub, buildTreeFolder(here, sub)};
    for (const fs::path& p : candidates) {
        std::error_code ec;
        if (!p.empty() && fs::is_directory(p / probe, ec)) return fs::weakly_canonical(p, ec).string();
    }
    return candidates[0].string();  // where an install would have it, so that the report names a real place
}

// A script is a few hundred lines; a bigger file is not a script.
constexpr std::size_t kMaxScriptBytes = 4 << 20;

bool readScript(const std::string& path, std::string& text, std::string& err) {
    std::error_code ec;
    const std::string shown = quoteShort(path, 200);
    if (fs::is_directory(path, ec)) return err = "script " + shown + " is a folder, not a file", false;
    const eng::ReadBoundedStatus st = eng::readBounded(path, kMaxScriptBytes, text);
    if (st == eng::ReadBoundedStatus::Failed) return err = "cannot read script " + shown, false;
    if (st == eng::ReadBoundedStatus::TooBig) return err = "script " + shown + " is over 4 MiB, too big for a script", false;
    return true;
}

std::string defaultDataDir() {
    const std::string out = eng::userDataFolder("Peekwood", "Zibou");
    return out.empty() ? std::string(".") : out;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    std::string err;
    if (!parseOptions(std::vector<std::string>(argv + 1, argv + argc), opt, err)) {
        std::fprintf(stderr, "zibou: %s\n%s", err.c_str(), usageText());
        return 2;
    }
    if (opt.help) {
        std::fputs(helpText(), stdout);
        return 0;
    }
    if (opt.version) {
        std::printf("zibou %s\n", ZIBOU_VERSION);
        return 0;
    }
    std::vector<ScriptCommand> script;
    if (!opt.script.empty()) {
        std::string text;
        if (!readScript(opt.script, text, err) || !parseScript(text, script, err)) {
            std::fprintf(stderr, "zibou: %s\n", err.c_str());
            return 2;
        }
    }
    // Loading a level or rasterising its drawings takes well under this on any machine the game runs on.
    eng::catchStopSignals(3000);

    eng::Engine engine;
    engine.setLogToStderr(std::getenv("ZIBOU_DEVLOG") != nullptr);
    if (opt.seed) engine.random().seed(*opt.seed);
    else engine.random().seed(eng::entropySeed());
    if (!opt.trace.empty() && !engine.trace().open(opt.trace)) {
        std::fprintf(stderr, "zibou: cannot write trace %s\n", quoteShort(opt.trace, 200).c_str());
        return 2;
    }
    const std::string assets = locate("ZIBOU_ASSETS", "assets", "art");
    const std::string sounds = locate("ZIBOU_SOUNDS", "data", "Sound");
#ifndef __EMSCRIPTEN__
    // The browser's page holds its fonts where the engine looks by default.
    eng::setFontFolder(sounds + "/fonts");
#endif
    std::vector<eng::Problem> artProblems;
    auto loadArt = [&] {
        engine.art().loadFolder(assets + "/art", artProblems, opt.checkAssets ? "" : sounds + "/art.bin");
        RegisterAllClasses(engine.registry());
    };
    // Opening the window and its renderer is the longest wait of a start and needs nothing of the art,
    // so the art is read meanwhile; nothing reads it or the classes before the join below.
    std::thread artLoader;
    if (!opt.checkAssets) {
        try {
            artLoader = std::thread(loadArt);
        } catch (const std::system_error&) {
            // No thread to be had: read in turn.
        }
    }
    if (!artLoader.joinable()) loadArt();

    if (opt.checkAssets) {
        CheckResult r = checkAssets(engine, sounds);
        r.problems.insert(r.problems.begin(), artProblems.begin(), artProblems.end());
        for (const eng::Problem& p : r.problems)
            std::printf("%s%s%s: %s\n", p.file.c_str(), p.symbol.empty() ? "" : ": ", p.symbol.c_str(), p.message.c_str());
        std::printf("%zu symbols, %zu problems\n", r.symbols, r.problems.size());
        return r.problems.empty() ? 0 : 1;
    }
    const std::string dataDir = opt.dataDir.empty() ? defaultDataDir() : opt.dataDir;
    eng::HostOptions ho;
    ho.headless = opt.headless;
    ho.fullscreen = opt.fullscreen;
    ho.quality = eng::SdlHost::qualityScale(opt.quality);
    ho.soundRoot = sounds;
    ho.cacheDir = envOr("ZIBOU_CACHE", (fs::path(dataDir) / "raster-cache").string());
    ho.windowStateFile = (fs::path(dataDir) / "window.json").string();
#ifdef __EMSCRIPTEN__
    // The browser's canvas is drawn in full: the kept frame's copy there costs more than it saves.
    ho.fullRedraw = true;
#else
    ho.fullRedraw = opt.fullRedraw || envOr("ZIBOU_FULL_REDRAW", "0") != "0";
#endif
    eng::SdlHost host;
    const bool hostReady = host.init(engine, ho, err);
    if (artLoader.joinable()) artLoader.join();
    if (!hostReady) {
        std::fprintf(stderr, "zibou: %s\n", err.c_str());
        if (!opt.headless) return 1;
        // Headless runs go on without pictures; only screenshots need the renderer.
    }
    for (const eng::Problem& p : artProblems) engine.log("art: " + p.file + " " + p.symbol + ": " + p.message);
    // Clears out what runs stopped mid-write left behind and the pictures no drawing uses any more. It
    // reads every drawing, so a played game starts it once its first frame is shown.
    std::optional<eng::RasterCachePruner> pruner;
    auto prune = [&] { pruner.emplace(ho.cacheDir, engine.art(), std::vector<std::string>{sounds + "/art.bin.tmp"}); };
    if (opt.headless) prune();
    eng::RasterMasks masks(ho.cacheDir);
    engine.setPixelHitTester(&masks);
    eng::RecordingAudio recorded;
    if (opt.headless) engine.setAudio(&recorded);
    SoundControl::Bind(&engine);

    Game::Config gc{dataDir, assets + "/strings", opt.quality};
#ifdef __EMSCRIPTEN__
    // The browser has its own way out of a page and of full screen, which no game can lock.
    gc.childLockAvailable = false;
#endif
    gc.kiosk = opt.kiosk;
    auto game = std::make_shared<Game>(engine, gc);
    engine.setRoot(game);
    game->Start(opt.level);
    if (opt.debugOverlay) game->ShowDebugOverlay(opt.headless ? nullptr : eng::realTimeMs);
    engine.activate();

    int rc = 0;
    if (opt.headless) {
        const long limit = opt.frames >= 0 ? opt.frames : (script.empty() ? 300 : -1);
        auto tick = [&] {
            if (eng::stopAsked() || host.quitRequested() || (limit >= 0 && engine.tickCount() >= limit)) return false;
            engine.tick();
            return !eng::stopAsked() && !host.quitRequested();
        };
        ScriptRunner runner(engine, tick, [&](const std::string& f) { return host.screenshot(f); });
        if (!script.empty()) {
            runner.run(script);
            tick();  // lets the last release reach the game
        }
        while (limit >= 0 && tick()) {
        }
        for (const std::string& f : runner.failures()) {
            std::fprintf(stderr, "zibou: %s\n", f.c_str());
            rc = 1;
        }
    } else {
        runPlayLoop(engine, host, *game, eng::stopAsked, prune);
    }
    // Closing normally writes what the store still holds.
    engine.setRoot(nullptr);
    game.reset();
    return rc;
}

// The SDL back end: which keys reach the game, the browser launcher that must not hold the game's
// thread, the trace's JSON, text pictures that follow what a field shows, and a sleep that keeps
// its deadline, and touches that lose their lift.
#include <gtest/gtest.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_keycode.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <thread>

#include "HeadlessHost.h"
#include "engine/Engine.h"
#include "platform/SdlHost.h"
#include "platform/WindowState.h"

namespace fs = std::filesystem;

namespace {

struct Scratch {
    fs::path path;
    Scratch() {
        static int n = 0;
        path = fs::temp_directory_path() / ("zibou-host-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Scratch() { fs::remove_all(path); }

    std::string script(const std::string& name, const std::string& body) const {
        const fs::path p = path / name;
        std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
        ::chmod(p.c_str(), 0755);
        return p.string();
    }
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Polls, for at most ten seconds, for something another process does.
template <class F>
bool eventually(F done) {
    for (int i = 0; i < 200; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
}

bool processGone(long pid) { return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

}  // namespace

TEST(SdlHost, OnlyTheBackMenuAndSearchKeysReachTheGame) {
    const std::vector<std::pair<SDL_Keycode, std::optional<eng::Key>>> cases = {
        {SDLK_ESCAPE, eng::Key::Back},      {SDLK_AC_BACK, eng::Key::Back},   {SDLK_MENU, eng::Key::Menu},
        {SDLK_APPLICATION, eng::Key::Menu}, {SDLK_AC_SEARCH, eng::Key::Search}, {SDLK_a, std::nullopt},
        {SDLK_SPACE, std::nullopt},         {SDLK_RETURN, std::nullopt},       {SDLK_F1, std::nullopt},
        {SDLK_LCTRL, std::nullopt},         {SDLK_AC_HOME, std::nullopt},      {SDLK_VOLUMEUP, std::nullopt},
        {SDLK_UNKNOWN, std::nullopt}};
    for (auto& [sym, key] : cases) EXPECT_EQ(eng::keyFromSdl(sym), key) << "SDL key " << sym;
    // The full-screen keys, which the game never hears.
    EXPECT_TRUE(eng::isFullscreenKey(SDLK_F11, 0));
    EXPECT_TRUE(eng::isFullscreenKey(SDLK_RETURN, KMOD_LALT));
    EXPECT_TRUE(eng::isFullscreenKey(SDLK_KP_ENTER, KMOD_RALT));
    EXPECT_FALSE(eng::isFullscreenKey(SDLK_RETURN, 0));
    EXPECT_FALSE(eng::isFullscreenKey(SDLK_F10, KMOD_LALT));
}

TEST(SdlHost, TheBrowserLauncherRunsWhileTheCallHasAlreadyReturned) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "a browser starts no launcher process: the desktop build tests it";
#endif
    Scratch s;
    const std::string slow = s.script("slow-launcher", "exec sleep 5");
    const long pid = eng::spawnBrowser("https://example.org/zibouapps/", slow);
    ASSERT_GT(pid, 0);
    // Had the call waited for the launcher, the launcher would be gone by now.
    EXPECT_EQ(::kill(static_cast<pid_t>(pid), 0), 0);
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    // Reaped off the caller's thread: no zombie stays behind.
    EXPECT_TRUE(eventually([&] { return processGone(pid); }));
}

TEST(SdlHost, TheBrowserGetsTheAddressAsOneArgumentAndOnlyWebAddresses) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "a browser starts no launcher process: the desktop build tests it";
#endif
    Scratch s;
    const fs::path out = s.path / "args";
    const std::string recorder = s.script("recorder", "printf '%s\\n' \"$#\" \"$@\" > '" + out.string() + ".tmp' && mv '" +
                                                          out.string() + ".tmp' '" + out.string() + "'");
    const std::string url = "https://example.org/a;b$(touch${IFS}x)&c=`id`|d'e\"";
    ASSERT_GT(eng::spawnBrowser(url, recorder), 0);
    ASSERT_TRUE(eventually([&] { return fs::exists(out); }));
    EXPECT_EQ(slurp(out), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(s.path / "x") || fs::exists("x"));

    for (const char* bad : {"", "javascript:alert(1)", "file:///etc/passwd", "ftp://example.org/", "-https://example.org/",
                            "https://example.org/a b", "https://example.org/\n", "https://example.org/\x7f"})
        EXPECT_EQ(eng::spawnBrowser(bad, recorder), -1) << bad;
    EXPECT_EQ(eng::spawnBrowser("https://example.org/", (s.path / "no-such-launcher").string()), -1);
}

TEST(SdlHost, TraceLinesStayValidJsonWhateverBytesTheyQuote) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Sound/Pok_1.mp3", "Sound/Pok_1.mp3"},
        {"a\"b\\c\n\t", "a\\\"b\\\\c\\n\\t"},
        {std::string("\x01\x1f", 2), "\\u0001\\u001f"},
        {"PopUp Charg\xc3\xa9 \xe6\x97\xa5\xf0\x9f\x90\xb7", "PopUp Charg\xc3\xa9 \xe6\x97\xa5\xf0\x9f\x90\xb7"},
        {"\xff", "\\ufffd"},
        {"a\xc3", "a\\ufffd"},                        // cut inside a character
        {"\xc0\xaf", "\\ufffd\\ufffd"},               // overlong
        {"\xed\xa0\x80", "\\ufffd\\ufffd\\ufffd"},    // a surrogate
        {"\xf4\x90\x80\x80", "\\ufffd\\ufffd\\ufffd\\ufffd"},  // beyond U+10FFFF
        {"\xe6\x97" "x", "\\ufffdx"},
    };
    for (auto& [in, out] : cases) EXPECT_EQ(eng::jsonEscape(in), out) << in;
}

// A text field made where a freed one stood must show its own text, not the freed one's picture.
TEST(SdlHost, ATextFieldAtAReusedAddressShowsItsOwnText) {
    Scratch s;
    HeadlessHost h;
    if (!h.ok) GTEST_SKIP() << h.err;
    eng::Engine& e = h.e;
    auto& root = h.root;
    eng::SdlHost& host = h.host;

    eng::TextSpec spec;
    spec.size = 64;
    spec.color = 0xffcc00;
    alignas(eng::TextField) static unsigned char slot[sizeof(eng::TextField)];
    auto inSlot = [&](const std::string& text) {
        spec.literal = text;
        return std::shared_ptr<eng::TextField>(new (slot) eng::TextField(e, spec), [](eng::TextField* t) { t->~TextField(); });
    };
    auto elsewhere = [&](const std::string& text) {
        spec.literal = text;
        return std::make_shared<eng::TextField>(e, spec);
    };
    auto show = [&](std::shared_ptr<eng::TextField> t, const std::string& png) {
        t->setPosition(100, 100);
        std::weak_ptr<eng::TextField> gone = t;
        root->addChild(std::move(t));
        if (png.empty()) host.renderFrame(false);
        else EXPECT_TRUE(host.screenshot((s.path / png).string()));
        root->removeChildAt(0);
        ASSERT_TRUE(gone.expired());  // the slot is free again
    };

    ASSERT_TRUE(host.screenshot((s.path / "blank.png").string()));
    show(inSlot("0/15"), "");
    show(inSlot("Bravo"), "reused.png");
    show(elsewhere("Bravo"), "bravo.png");
    if (slurp(s.path / "bravo.png") == slurp(s.path / "blank.png")) GTEST_SKIP() << "no font draws text here";
    EXPECT_EQ(slurp(s.path / "reused.png"), slurp(s.path / "bravo.png"));
}

TEST(SdlHost, WindowPointsLandOnTheLetterboxedStageAtAnyPixelDensity) {
    struct Case {
        float x, y;
        int windowW, windowH, pixelW, pixelH;
        float stageX, stageY;
    };
    const std::vector<Case> cases = {
        {512, 384, 1024, 768, 1024, 768, 512, 384},
        {512, 384, 1024, 768, 2048, 1536, 512, 384},  // twice as many pixels as window coordinates
        {1024, 768, 1024, 768, 2048, 1536, 1024, 768},
        {128, 0, 1280, 768, 1280, 768, 0, 0},  // bars left and right
        {640, 384, 1280, 768, 2560, 1536, 512, 384},
        {256, 192, 512, 768, 512, 768, 512, 0},  // bars above and below, half size
    };
    for (const Case& c : cases) {
        const eng::Point p = eng::windowToStage(c.x, c.y, c.windowW, c.windowH, c.pixelW, c.pixelH);
        EXPECT_FLOAT_EQ(p.x, c.stageX) << c.x << "," << c.y << " in " << c.windowW << "x" << c.windowH << " drawn " << c.pixelW;
        EXPECT_FLOAT_EQ(p.y, c.stageY) << c.x << "," << c.y << " in " << c.windowW << "x" << c.windowH << " drawn " << c.pixelW;
    }
    const eng::Point none = eng::windowToStage(10, 10, 0, 0, 0, 0);  // a window with no size yet
    EXPECT_TRUE(std::isfinite(none.x) && std::isfinite(none.y));
}

// The loop sleeps to each tick's deadline: waking before it would run the tick a moment later, or
// not at all, and a deadline less than a millisecond away is still a deadline.
TEST(SdlHost, ASleepNeverEndsBeforeItsDeadline) {
    for (double ms : {0.3, 0.9, 1.5, 2.7}) {
        const double deadline = eng::realTimeMs() + ms;
        eng::sleepUntilMs(deadline);
        EXPECT_GE(eng::realTimeMs(), deadline) << ms << " ms";
    }
    const double start = eng::realTimeMs();
    eng::sleepMs(0.6);
    EXPECT_GE(eng::realTimeMs(), start + 0.6);
    eng::sleepUntilMs(start - 1000);  // a deadline past returns at once
}

// A renderer asked for vsync says it has it even where the driver keeps no swap interval, and SDL then
// sleeps out each refresh period itself: the presents still wait, so the log must not say they do not.
TEST(SdlHost, PresentsAreReportedPacedByWhatReallyWaits) {
    struct Case {
        bool flag;
        int interval;
        eng::PresentPacing want;
    } cases[] = {
        {false, 0, eng::PresentPacing::None},  {false, 1, eng::PresentPacing::None},
        {true, 0, eng::PresentPacing::Timer},  // a virtual display, Mesa's software GL
        {true, 1, eng::PresentPacing::Display}, {true, -1, eng::PresentPacing::Display},  // adaptive
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::presentPacing(c.flag, c.interval), c.want) << c.flag << " " << c.interval;
        const std::string said = eng::describePacing(c.want);
        EXPECT_EQ(said.rfind("no vsync", 0) == 0, c.want == eng::PresentPacing::None) << said;
    }
}

// A finger whose lift never came (the window lost the touches mid-way) is lifted when the window
// loses focus or sight; left down, it would keep every later touch from being the primary pointer.
TEST(SdlHost, AFingerLeftDownIsLiftedWhenTheWindowLosesItsTouches) {
    HeadlessHost h;
    if (!h.ok) GTEST_SKIP() << h.err;
    eng::Engine& e = h.e;
    auto& root = h.root;
    eng::SdlHost& host = h.host;
    int downs = 0, ups = 0;
    e.onStageEvent(root, eng::EventType::PointerDown, [&](const eng::InputEvent&) { ++downs; });
    e.onStageEvent(root, eng::EventType::PointerUp, [&](const eng::InputEvent&) { ++ups; });
    const auto push = [](Uint32 type, SDL_FingerID finger) {
        SDL_Event ev{};
        ev.type = type;
        ev.tfinger.touchId = 1;
        ev.tfinger.fingerId = finger;
        ev.tfinger.x = 0.5f;
        ev.tfinger.y = 0.5f;
        SDL_PushEvent(&ev);
    };
    // Every way the window loses its touches: focus, minimised, hidden, the app sent to the back.
    const auto window = [](SDL_WindowEventID id) {
        SDL_Event ev{};
        ev.type = SDL_WINDOWEVENT;
        ev.window.event = static_cast<Uint8>(id);
        return ev;
    };
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    const SDL_Event losses[] = {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED),
                                window(SDL_WINDOWEVENT_HIDDEN), background};
    SDL_FingerID finger = 10;
    for (SDL_Event loss : losses) {
        SCOPED_TRACE(loss.type == SDL_WINDOWEVENT ? static_cast<int>(loss.window.event) : static_cast<int>(loss.type));
        downs = ups = 0;
        push(SDL_FINGERDOWN, finger++);
        host.pumpEvents();
        e.tick();
        EXPECT_EQ(downs, 1);

        SDL_PushEvent(&loss);
        host.pumpEvents();
        e.tick();
        EXPECT_EQ(ups, 1);

        push(SDL_FINGERDOWN, finger);
        push(SDL_FINGERUP, finger++);
        host.pumpEvents();
        e.tick();
        EXPECT_EQ(downs, 2);
        EXPECT_EQ(ups, 2);
    }
}

// Several fingers down: the earliest still down is the pointer, so the second finger takes the
// pointer over once the first lifts, and a loss of the touches lifts it as the pointer too.
TEST(SdlHost, TheEarliestFingerStillDownIsThePointer) {
    HeadlessHost h;
    if (!h.ok) GTEST_SKIP() << h.err;
    eng::Engine& e = h.e;
    std::vector<int> downs, ups;
    e.onStageEvent(h.root, eng::EventType::PointerDown, [&](const eng::InputEvent& ev) { downs.push_back(ev.touchId); });
    e.onStageEvent(h.root, eng::EventType::PointerUp, [&](const eng::InputEvent& ev) { ups.push_back(ev.touchId); });
    const auto push = [](Uint32 type, SDL_FingerID finger, float x) {
        SDL_Event ev{};
        ev.type = type;
        ev.tfinger.touchId = 1;
        ev.tfinger.fingerId = finger;
        ev.tfinger.x = x;
        ev.tfinger.y = 0.5f;
        SDL_PushEvent(&ev);
    };
    const auto step = [&] {
        h.host.pumpEvents();
        e.tick();
    };
    push(SDL_FINGERDOWN, 40, 0.25f);
    push(SDL_FINGERDOWN, 41, 0.75f);
    step();
    EXPECT_EQ(downs, std::vector<int>{1}) << "the second finger is not the pointer while the first is down";
    const float firstX = e.pointerX();
    push(SDL_FINGERMOTION, 41, 0.7f);
    step();
    EXPECT_FLOAT_EQ(e.pointerX(), firstX);
    push(SDL_FINGERUP, 40, 0.25f);
    push(SDL_FINGERMOTION, 41, 0.6f);
    step();
    EXPECT_EQ(ups, std::vector<int>{1});
    EXPECT_GT(e.pointerX(), firstX) << "the second finger, alone down, moves the pointer";
    SDL_Event loss{};
    loss.type = SDL_WINDOWEVENT;
    loss.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&loss);
    step();
    EXPECT_EQ(ups, (std::vector<int>{1, 2}));
}

namespace {

// A windowed host on SDL's offscreen driver, asked for by name, with its window state in `file`.
struct WindowedHost {
    eng::Engine e;
    std::shared_ptr<eng::Clip> root = std::make_shared<eng::Clip>(e, nullptr);
    eng::SdlHost host;
    std::string err;
    bool ok = false;

    explicit WindowedHost(const fs::path& file, const char* videoDriver = "offscreen", bool audio = false) {
        if (videoDriver) ::setenv("SDL_VIDEODRIVER", videoDriver, 1);
        e.setRoot(root);
        eng::HostOptions ho;
        ho.audio = audio;
        ho.windowStateFile = file.string();
        ok = host.init(e, ho, err);
        ::unsetenv("SDL_VIDEODRIVER");
    }
    void key(SDL_Keycode k) {
        SDL_Event ev = {};
        ev.type = SDL_KEYDOWN;
        ev.key.keysym.sym = k;
        SDL_PushEvent(&ev);
        host.pumpEvents();
    }
};

}  // namespace

TEST(SdlHost, TheSavedWindowStaysTheWindowsAndOnADisplayThatExists) {
    Scratch s;
    const fs::path file = s.path / "window.json";
    {
        std::ofstream(file) << R"({"fullscreen": false, "w": 800, "h": 600, "x": 16000, "y": -16000})";
        WindowedHost h(file);
        if (!h.ok) GTEST_SKIP() << h.err;
        // A round trip through full screen.
        h.key(SDLK_F11);
        h.key(SDLK_F11);
    }
    const eng::WindowState back = eng::loadWindowState(file.string());
    EXPECT_FALSE(back.fullscreen);
    EXPECT_EQ(back.w, 800) << slurp(file);
    EXPECT_EQ(back.h, 600) << slurp(file);
    // The place saved was off every display: the window came back on one (the offscreen driver's
    // single display starts at 0, 0).
    EXPECT_TRUE(!back.placed || (back.x >= -700 && back.x < 1024 && back.y >= 0 && back.y < 768)) << slurp(file);
}

TEST(SdlHost, ABadEnvironmentStopsWithAReasonOrPlaysSilently) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "a browser page always has its canvas, and its sound is the browser's";
#endif
    Scratch s;
    {
        // An audio driver that is not there: the game starts, silent.
        ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        WindowedHost h(s.path / "window.json", "offscreen", true);
        ::unsetenv("SDL_AUDIODRIVER");
        EXPECT_TRUE(h.ok) << h.err;
    }
    // No display that answers, and no driver asked for: no window on a surface nobody sees.
    const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    const std::string wayland = std::getenv("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "";
    ::setenv("DISPLAY", ":9999", 1);
    ::unsetenv("WAYLAND_DISPLAY");
    WindowedHost h(s.path / "window.json", nullptr);
    if (display.empty()) ::unsetenv("DISPLAY");
    else ::setenv("DISPLAY", display.c_str(), 1);
    if (!wayland.empty()) ::setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
    const char* driver = SDL_GetCurrentVideoDriver();
    if (h.ok && driver && std::string(driver) != "offscreen" && std::string(driver) != "dummy")
        GTEST_SKIP() << "this machine has a display without X or Wayland: " << driver;
    EXPECT_FALSE(h.ok);
    EXPECT_NE(h.err.find("no display"), std::string::npos) << h.err;
    EXPECT_NE(h.err.find("--headless"), std::string::npos) << h.err;
}

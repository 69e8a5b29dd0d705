#include "platform/SdlHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <thread>

#include "engine/Locale.h"
#include "platform/SdlAudio.h"
#include "platform/SdlRenderer.h"
#include "platform/SdlText.h"
#include "engine/TouchOrder.h"
#include "platform/WindowState.h"

namespace eng {

struct SdlHost::Impl {
    Engine* eng = nullptr;
    HostOptions opts;
    SDL_Window* win = nullptr;
    bool sdl = false;
    bool quit = false;
    bool redraw = false;  // the picture on screen is stale whatever the tree says
    PresentPacing pacing = PresentPacing::None;
    // Destroyed before the window and SDL itself, in this order.
    std::unique_ptr<SdlText> text;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<SdlAudio> audio;

    struct Finger {
        int id;
        Point at;  // on the stage, where it was last seen
    };
    std::map<SDL_FingerID, Finger> fingers;
    TouchOrder order;  // the game's ids of the fingers in `fingers`, the earliest first
    // Lifts every finger still down where it was last seen. A lift can go missing when the window
    // loses the touches mid-way (a system gesture, another window); a finger left down for ever
    // would keep every later touch from being the primary pointer, and buttons from answering.
    void liftAllFingers() {
        // The later fingers first, so that the earliest is the primary one until it is lifted.
        while (!order.empty()) {
            const int id = order.latest();
            auto it = std::find_if(fingers.begin(), fingers.end(), [id](const auto& f) { return f.second.id == id; });
            const Point at = it != fingers.end() ? it->second.at : Point{};
            eng->input(Engine::RawKind::Up, id, at.x, at.y, order.lift(id));
            if (it != fingers.end()) fingers.erase(it);
        }
        fingers.clear();
    }
    // Out of sight or out of focus the game is silent and still, and the touches are lost with it.
    void deactivate() {
        liftAllFingers();
        eng->deactivate();
    }
    WindowState windowState;
    Uint32 lastMotion = 0;  // when the mouse last moved; in full screen its pointer hides after a while
    bool cursorShown = true;
    static constexpr Uint32 kHideCursorMs = 3000;

    bool headlessFullscreen = false;
    bool fullscreen() const {
        if (opts.headless) return headlessFullscreen;
        return win && (SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    }
    // Remembers the windowed place and size; full screen says nothing about them.
    void noteWindow() {
        if (!win || opts.headless || fullscreen()) return;
        SDL_GetWindowPosition(win, &windowState.x, &windowState.y);
        SDL_GetWindowSize(win, &windowState.w, &windowState.h);
        windowState.placed = true;
    }
    void saveWindow() {
        if (opts.headless || opts.windowStateFile.empty() || !win) return;
        windowState.fullscreen = fullscreen();
        saveWindowState(opts.windowStateFile, windowState);
    }
    void setFullscreen(bool on) {
        if (opts.headless) {
            headlessFullscreen = on;
            return;
        }
        if (on == fullscreen()) return;
        noteWindow();
        const bool leaving = !on;
        SDL_SetWindowFullscreen(win, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // Back to the window's own size and place: not every driver restores them, and the full-screen
        // size would otherwise be noted as the window's.
        if (leaving && windowState.placed) SDL_SetWindowPosition(win, windowState.x, windowState.y);
        if (leaving) SDL_SetWindowSize(win, windowState.w, windowState.h);
        redraw = true;
        showCursor(true);
        saveWindow();
    }
    void showCursor(bool on) {
        if (on == cursorShown) return;
        SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
        cursorShown = on;
    }
    ~Impl() {
        noteWindow();
        saveWindow();
        audio.reset();
        renderer.reset();
        text.reset();
        if (win) SDL_DestroyWindow(win);
        if (sdl) {
            IMG_Quit();
            SDL_Quit();
        }
    }

    // Mouse events come in the window's coordinates, which are not its pixels on a high-density
    // display; fingers come as fractions of the window.
    Point mouseToStage(int x, int y) const {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(win, &ww, &wh);
        if (renderer) renderer->outputSize(pw, ph);
        return windowToStage(static_cast<float>(x), static_cast<float>(y), ww, wh, pw, ph);
    }
    Point fingerToStage(float fx, float fy) const {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(win, &ww, &wh);
        if (renderer) renderer->outputSize(pw, ph);
        return windowToStage(fx * static_cast<float>(ww), fy * static_cast<float>(wh), ww, wh, pw, ph);
    }
};

namespace {
// Where windows can be: the usable part of each display.
std::vector<ScreenBox> displays() {
    std::vector<ScreenBox> out;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n && i < 64; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 || SDL_GetDisplayBounds(i, &r) == 0) out.push_back({r.x, r.y, r.w, r.h});
    }
    return out;
}
}  // namespace

SdlHost::SdlHost() : impl_(std::make_unique<Impl>()) {}
SdlHost::~SdlHost() = default;

bool SdlHost::init(Engine& engine, const HostOptions& opts, std::string& error) {
    Impl& I = *impl_;
    I.eng = &engine;
    I.opts = opts;
    if (opts.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive as fingers, once
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Sound starts later and apart (SdlAudio): a missing or unknown audio driver only makes the game silent.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL could not start: ") + SDL_GetError();
        return false;
    }
    I.sdl = true;
    // Without a display that answers, SDL falls back to a surface nobody sees; a window nobody sees
    // would run until killed. Only a run that names such a driver itself gets one.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!opts.headless && (!asked || !*asked) && (driver == "offscreen" || driver == "dummy")) {
        error = "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set, or the display does "
                "not answer); --headless runs without one";
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    I.text = std::make_unique<SdlText>();
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
    WindowState& ws = I.windowState;
    if (!opts.headless && !opts.windowStateFile.empty()) ws = keepOnDisplays(loadWindowState(opts.windowStateFile), displays());
    if (opts.headless) ws = WindowState{}, ws.w = std::max(opts.headlessW, 1), ws.h = std::max(opts.headlessH, 1);
    I.headlessFullscreen = opts.headless && opts.fullscreen;
    if (opts.headless) flags |= SDL_WINDOW_HIDDEN;
    else flags |= SDL_WINDOW_RESIZABLE | (opts.fullscreen || ws.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const int wx = ws.placed ? ws.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int wy = ws.placed ? ws.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    I.win = SDL_CreateWindow("Zibou", wx, wy, ws.w, ws.h, flags);
    if (!I.win) {
        // Without OpenGL the window can still be made for the software renderer.
        flags &= ~static_cast<Uint32>(SDL_WINDOW_OPENGL);
        I.win = SDL_CreateWindow("Zibou", wx, wy, ws.w, ws.h, flags);
    }
    if (!I.win) {
        error = std::string("no window: ") + SDL_GetError();
        return false;
    }
    I.renderer = std::make_unique<SdlRenderer>(*I.text, opts.cacheDir, opts.quality);
    if (!I.renderer->open(I.win, !opts.headless, error)) {
        I.renderer.reset();
        return false;
    }
    I.renderer->setFullRedraw(opts.fullRedraw);
    // The renderer's own GL context is the current one here, so the swap interval is its own.
    SDL_RendererInfo info;
    if (SDL_Renderer* r = SDL_GetRenderer(I.win); r && SDL_GetRendererInfo(r, &info) == 0)
        I.pacing = eng::presentPacing((info.flags & SDL_RENDERER_PRESENTVSYNC) != 0, SDL_GL_GetCurrentContext() ? SDL_GL_GetSwapInterval() : 0);
    if (!opts.headless) engine.log(std::string("renderer ") + I.renderer->name() + ", " + describePacing(I.pacing));
    if (!opts.headless && opts.audio) {
        I.audio = std::make_unique<SdlAudio>();
        std::string why;
        if (I.audio->open(opts.soundRoot, why)) engine.setAudio(I.audio.get());
        else {
            std::fprintf(stderr, "zibou: no audio device (%s); playing silently\n", why.c_str());
            I.audio.reset();
        }
    }
    engine.setPlatform(this);
    return true;
}

const std::string& SdlHost::rendererName() const {
    static const std::string none;
    return impl_->renderer ? impl_->renderer->name() : none;
}

std::size_t SdlHost::drawingTextureBytes() const { return impl_->renderer ? impl_->renderer->drawingTextureBytes() : 0; }
int SdlHost::drawCalls() const { return impl_->renderer ? impl_->renderer->drawCalls() : 0; }

void SdlHost::fontsArrived() {
    if (!impl_->text) return;
    impl_->text->fontsChanged();
    impl_->redraw = true;
}

bool SdlHost::drawText(const std::string& text, int px, bool bold, std::u32string& missing) {
    if (!impl_->text || !impl_->text->ready()) return false;
    TextPictureRef ref;
    ref.text = text;
    ref.look.px = std::clamp(px, kMinTextPx, kMaxTextPx);
    ref.look.bold = bold;
    ref.look.color = 0xffffff;
    const int maxSide = impl_->renderer ? impl_->renderer->maxTextureSide() : 4096;
    SDL_Surface* s = impl_->text->render(ref, maxSide, &missing);
    if (!s) return false;
    SDL_FreeSurface(s);
    return true;
}

bool SdlHost::quitRequested() const { return impl_->quit; }

PresentPacing SdlHost::presentPacing() const { return impl_->pacing; }

PresentPacing presentPacing(bool rendererVsync, int swapInterval) {
    if (!rendererVsync) return PresentPacing::None;
    // A negative interval is adaptive vsync: still the display's.
    return swapInterval != 0 ? PresentPacing::Display : PresentPacing::Timer;
}

const char* describePacing(PresentPacing p) {
    switch (p) {
        case PresentPacing::Display: return "vsync (presents wait for the display's refresh)";
        case PresentPacing::Timer: return "vsync by SDL's timer (the driver has no swap interval; presents sleep out the refresh period)";
        case PresentPacing::None: return "no vsync (presents do not wait)";
    }
    return "";
}

bool SdlHost::takeRedrawRequest() {
    const bool r = impl_->redraw;
    impl_->redraw = false;
    return r;
}

void SdlHost::waitForEvent(int timeoutMs) {
    if (impl_->sdl) SDL_WaitEventTimeout(nullptr, timeoutMs);
}

bool SdlHost::windowShown() const {
    const Impl& I = *impl_;
    return I.win && (SDL_GetWindowFlags(I.win) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void SdlHost::deactivate() { impl_->deactivate(); }

bool SdlHost::pumpEvents() {
    Impl& I = *impl_;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT: I.quit = true; break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
                {
                    const Point p = I.mouseToStage(ev.button.x, ev.button.y);
                    I.eng->input(ev.type == SDL_MOUSEBUTTONDOWN ? Engine::RawKind::Down : Engine::RawKind::Up, kMouseTouchId,
                                 p.x, p.y, true);
                }
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
                I.lastMotion = SDL_GetTicks();
                I.showCursor(true);
                {
                    const Point p = I.mouseToStage(ev.motion.x, ev.motion.y);
                    I.eng->input(Engine::RawKind::Move, kMouseTouchId, p.x, p.y, true);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const Point p = I.fingerToStage(ev.tfinger.x, ev.tfinger.y);
                if (ev.type == SDL_FINGERDOWN && !I.fingers.count(ev.tfinger.fingerId)) {
                    int id = kFirstFingerId;
                    for (auto& [_, used] : I.fingers) id = std::max(id, used.id + 1);
                    I.fingers[ev.tfinger.fingerId] = {id, p};
                }
                auto it = I.fingers.find(ev.tfinger.fingerId);
                if (it == I.fingers.end()) break;
                it->second.at = p;
                const int id = it->second.id;
                if (ev.type == SDL_FINGERDOWN) {
                    I.eng->input(Engine::RawKind::Down, id, p.x, p.y, I.order.press(id));
                } else if (ev.type == SDL_FINGERUP) {
                    I.eng->input(Engine::RawKind::Up, id, p.x, p.y, I.order.lift(id));
                    I.fingers.erase(it);
                } else {
                    I.eng->input(Engine::RawKind::Move, id, p.x, p.y, I.order.primary(id));
                }
                break;
            }
            case SDL_KEYDOWN:
                if (ev.key.repeat) break;
                // F11 and Alt+Enter are the desktop's full-screen keys; the game decides, since the
                // child lock may keep a child in full screen.
                if (isFullscreenKey(ev.key.keysym.sym, ev.key.keysym.mod)) {
                    I.eng->key(Key::FullScreen);
                    break;
                }
                if (const std::optional<Key> k = keyFromSdl(ev.key.keysym.sym)) I.eng->key(*k);
                break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED: I.eng->activate(); break;
                    case SDL_WINDOWEVENT_RESTORED:
                        I.redraw = true;
                        I.eng->activate();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN: I.deactivate(); break;
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_MAXIMIZED: I.redraw = true; break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        if (I.renderer) I.renderer->layout();
                        I.noteWindow();
                        I.redraw = true;
                        break;
                    case SDL_WINDOWEVENT_MOVED: I.noteWindow(); break;
                    default: break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND: I.deactivate(); break;
            case SDL_APP_DIDENTERFOREGROUND:
                I.redraw = true;
                I.eng->activate();
                break;
            // The driver lost what the window showed (and perhaps the textures): draw it again.
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                if (I.renderer) I.renderer->lost(ev.type == SDL_RENDER_DEVICE_RESET);
                I.redraw = true;
                break;
            default: break;
        }
    }
    if (I.fullscreen() && SDL_GetTicks() - I.lastMotion > Impl::kHideCursorMs) I.showCursor(false);
    return !I.quit;
}

void SdlHost::renderFrame(bool present) {
    if (impl_->renderer) impl_->renderer->render(impl_->eng->root(), present);
}

void SdlHost::setFullRedraw(bool on) {
    impl_->opts.fullRedraw = on;
    if (impl_->renderer) impl_->renderer->setFullRedraw(on);
}

bool SdlHost::screenshot(const std::string& path) {
    return impl_->renderer && impl_->renderer->screenshot(impl_->eng->root(), path);
}

void SdlHost::setQuality(int q) {
    impl_->opts.quality = qualityScale(q);
    if (impl_->renderer) impl_->renderer->setQuality(impl_->opts.quality);
    impl_->redraw = true;
}

void SdlHost::setKeepAwake(bool on) {
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

void SdlHost::quit() { impl_->quit = true; }

bool SdlHost::openUrl(const std::string& url) { return launchBrowser(url); }

bool SdlHost::fullscreen() const { return impl_->fullscreen(); }

void SdlHost::setFullscreen(bool on) { impl_->setFullscreen(on); }

std::string SdlHost::deviceLanguage() { return languageCodeFromLocale(localeFromEnvironment()); }

std::string programFolder() {
    std::string out;
    if (char* b = SDL_GetBasePath()) {
        out = b;
        SDL_free(b);
    }
    return out;
}

std::string userDataFolder(const char* org, const char* app) {
    std::string out;
    if (char* p = SDL_GetPrefPath(org, app)) {
        out = p;
        SDL_free(p);
    }
    return out;
}

// The monotonic clock that clock_nanosleep waits on, so that a deadline means the same to both.
double realTimeMs() {
#if defined(__linux__)
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1.0e6;
#else
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
#endif
}

void sleepUntilMs(double deadline) {
    if (!std::isfinite(deadline) || deadline <= realTimeMs()) return;
#if defined(__linux__)
    // An absolute deadline never wakes early; the kernel's timer slack makes it late by tens of
    // microseconds at most.
    const double sec = std::floor(deadline / 1000.0);
    timespec ts;
    ts.tv_sec = static_cast<time_t>(sec);
    ts.tv_nsec = static_cast<long>(std::clamp((deadline - sec * 1000.0) * 1.0e6, 0.0, 999999999.0));
    // A signal ends the sleep early (EINTR): the loop then sees a stop asked for, or comes back here.
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr);
#else
    // Elsewhere sleeps may wake a little early or late: sleep to a millisecond short, then spin.
    const double rest = deadline - realTimeMs() - 1.0;
    if (rest > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(rest));
    while (realTimeMs() < deadline) std::this_thread::yield();
#endif
}

void sleepMs(double ms) {
    if (ms > 0) sleepUntilMs(realTimeMs() + ms);
}

std::uint64_t entropySeed() { return SDL_GetPerformanceCounter() ^ (SDL_GetTicks64() << 20); }

Letterbox letterbox(int pixelW, int pixelH) {
    Letterbox b;
    if (pixelW <= 0 || pixelH <= 0) return b;
    const float w = static_cast<float>(pixelW), h = static_cast<float>(pixelH);
    b.scale = std::min(w / Engine::kStageWidth, h / Engine::kStageHeight);
    b.ox = (w - Engine::kStageWidth * b.scale) / 2;
    b.oy = (h - Engine::kStageHeight * b.scale) / 2;
    return b;
}

Point windowToStage(float x, float y, int windowW, int windowH, int pixelW, int pixelH) {
    const Letterbox b = letterbox(pixelW, pixelH);
    const float kx = windowW > 0 && pixelW > 0 ? static_cast<float>(pixelW) / static_cast<float>(windowW) : 1.0f;
    const float ky = windowH > 0 && pixelH > 0 ? static_cast<float>(pixelH) / static_cast<float>(windowH) : 1.0f;
    return {(x * kx - b.ox) / b.scale, (y * ky - b.oy) / b.scale};
}

bool isPlainWebAddress(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x21 || c == 0x7f) return false;
    return true;
}

bool isFullscreenKey(std::int32_t sym, std::uint16_t mod) {
    return sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (mod & KMOD_ALT));
}

std::optional<Key> keyFromSdl(std::int32_t sym) {
    // A desktop keyboard has many keys the game has no use for; passing them on as "some other key"
    // would silence the music whenever a child leans on the keyboard.
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_MENU:
        case SDLK_APPLICATION: return Key::Menu;
        case SDLK_AC_SEARCH: return Key::Search;
        default: return std::nullopt;
    }
}

}  // namespace eng

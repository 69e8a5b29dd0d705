// src/platform/, above the tree and the drawing pipeline: the only code that sees SDL and the host.
// The window, input and lifecycle (this file), the renderer, the rasteriser of drawings and its disk
// cache, text, audio, fonts, the files of the data folder (the record, the window's state), signals,
// the launcher, the frame loop that paces ticks and frames, and the browser's glue (web/). The game
// above reaches it only through the engine's interfaces, the record and the file helpers.
//
// SdlHost: the SDL platform. It opens the window (or an offscreen one for headless runs), turns SDL
// events into the engine's neutral input and lifecycle calls, and answers the platform services; it
// owns the renderer (SdlRenderer), the text pictures (SdlText) and the sound output (SdlAudio).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "platform/FrameLoop.h"

namespace eng {

// What makes a shown frame wait for the next refresh. SDL marks a renderer asked for vsync as having
// it either way: when the driver keeps no swap interval (a virtual display, Mesa's software GL on
// one), SDL itself sleeps in each present until a refresh period has passed.
enum class PresentPacing {
    Display,  // the driver waits for the display's refresh (a swap interval)
    Timer,    // SDL waits out the refresh period on its own clock
    None,     // nothing waits: the loop's own sleep is all the pacing there is
};
// From the renderer's vsync flag and the swap interval of its GL context (0 for none, or no GL).
PresentPacing presentPacing(bool rendererVsync, int swapInterval);
// The development log's words for it.
const char* describePacing(PresentPacing p);

struct HostOptions {
    bool headless = false;
    bool fullscreen = false;
    float quality = 1.0f;    // raster scale factor: 0.5 low, 0.75 medium, 1 high
    std::string soundRoot;   // folder holding Sound/, Music/, Ambiance/
    std::string cacheDir;    // raster cache; empty for none
    bool audio = true;       // open an audio device (play mode only)
    std::string windowStateFile;  // where the window's place and full-screen choice are kept; empty for none
    int headlessW = 1024, headlessH = 768;  // headless: the offscreen drawing area's size
    bool fullRedraw = false;  // paint every frame in full instead of what changed
};

class SdlHost : public PlatformServices, public FrameHost {
public:
    SdlHost();
    ~SdlHost() override;

    // False with a message when no window or renderer could be made.
    bool init(Engine& engine, const HostOptions& opts, std::string& error);
    // Feeds pending SDL events to the engine. False once the app was asked to close.
    bool pumpEvents() override;
    // What the host does when the window loses focus or is hidden: ends every touch still down where
    // its finger was last seen (so that no lift that went missing leaves a finger down for ever), then
    // deactivates the game. For a platform whose hidden event the host does not read itself.
    void deactivate();
    // Waits until an event is pending, for at most `timeoutMs`, without taking it.
    void waitForEvent(int timeoutMs);
    // Draws the tree into the back buffer and shows it.
    void renderFrame(bool present = true);
    void drawFrame() override { renderFrame(true); }
    // Paints every frame in full instead of what changed since the last one.
    void setFullRedraw(bool on);
    // True once after a window event or a quality change made the picture on screen stale.
    bool takeRedrawRequest() override;
    // What a shown frame waits for.
    PresentPacing presentPacing() const;
    bool screenshot(const std::string& pngPath);
    const std::string& rendererName() const;
    // Bytes held by the textures of the art's drawings (four a pixel), for the benchmarks.
    std::size_t drawingTextureBytes() const;
    // The draw calls the last frame took, for the benchmarks.
    int drawCalls() const;
    // Draws `text` as a text field of that size and weight is drawn and returns the characters that no
    // font of the host draws; false when the text could not be drawn at all.
    bool drawText(const std::string& text, int px, bool bold, std::u32string& missing);
    // Font files arrived after the start: the texts drawn without them are drawn again.
    void fontsArrived();

    // PlatformServices.
    void setKeepAwake(bool on) override;
    // Low rasterises the art at half the display scale with plain filtering, medium at three
    // quarters, high at the full scale; the pictures on screen are rasterised again at the new scale.
    void setQuality(int q) override;
    static float qualityScale(int q) { return q == 1 ? 0.5f : q == 2 ? 0.75f : 1.0f; }
    void quit() override;
    bool openUrl(const std::string& url) override;
    // Headless runs have no window; they keep the state, so that scripts can follow it.
    bool fullscreen() const override;
    void setFullscreen(bool on) override;
    std::string deviceLanguage() override;

    bool quitRequested() const override;
    // False while the window is minimised or hidden, when drawing would only waste the battery.
    bool windowShown() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Host helpers for the program's main loop.
std::string programFolder();                                      // where the executable lies ("" if unknown)
std::string userDataFolder(const char* org, const char* app);     // the user's data folder for the game
double realTimeMs();                                              // a monotonic clock, sub-millisecond
// Sleeps until realTimeMs() reaches `deadlineMs` (never less, and a fraction of a millisecond more at
// most, unless a signal cuts the sleep short), without spinning for more than about a millisecond.
void sleepUntilMs(double deadlineMs);
void sleepMs(double ms);
std::uint64_t entropySeed();

// How the stage sits in a drawing area of pixelW x pixelH pixels: uniformly scaled and centred.
struct Letterbox {
    float scale = 1, ox = 0, oy = 0;
};
Letterbox letterbox(int pixelW, int pixelH);
// Where a point given in the window's coordinates falls on the stage, for a window of windowW x windowH
// coordinates drawn with pixelW x pixelH pixels (more pixels than coordinates on a high-density display).
Point windowToStage(float x, float y, int windowW, int windowH, int pixelW, int pixelH);

// The engine key an SDL key code stands for; none for a key the game does not listen to.
std::optional<Key> keyFromSdl(std::int32_t sdlKeycode);
// F11, or Enter with Alt held: the desktop's keys for switching full screen, which reach the game as
// Key::FullScreen (the child lock may keep a child in full screen).
bool isFullscreenKey(std::int32_t sdlKeycode, std::uint16_t sdlModifiers);

// Opens `url` in the system browser through an argument list (never a shell). Only http and https.
// Returns as soon as the launcher is started; it is reaped off the caller's thread.
bool launchBrowser(const std::string& url);
// Only an http or https address with no blank or control character in it is ever opened.
bool isPlainWebAddress(const std::string& url);
// The same through a chosen launcher program: the child's process id, or -1 when none was started.
long spawnBrowser(const std::string& url, const std::string& launcher);

}  // namespace eng

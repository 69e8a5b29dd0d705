// WindowState: where the game's window was and whether it was full screen, kept in a small file of
// the data folder between runs. A missing, damaged or oversized file, or values beyond any screen,
// give the defaults: the window is never lost off every screen.
#pragma once

#include <string>
#include <string_view>

namespace eng {

struct WindowState {
    bool fullscreen = false;
    bool placed = false;  // x and y were saved; otherwise the window is centred
    int x = 0, y = 0;
    int w = 1024, h = 768;
};

// At most this many bytes are read.
constexpr std::size_t kMaxWindowStateBytes = 4096;

WindowState parseWindowState(std::string_view text);
std::string formatWindowState(const WindowState& s);
WindowState loadWindowState(const std::string& path);
// Written whole, through a temporary file, so that a crash leaves the old state or the new one.
bool saveWindowState(const std::string& path, const WindowState& s);

}  // namespace eng

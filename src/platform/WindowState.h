// WindowState: where the game's window was and whether it was full screen, kept in a small file of
// the data folder between runs. A missing, damaged or oversized file, or values beyond any size a
// screen has, give the defaults; a place off every display that exists now (one unplugged since)
// gives a centred window: the window is never lost off every screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

struct ScreenBox {
    int x = 0, y = 0, w = 0, h = 0;
};
// The state as it can be shown on these displays: a window of which too little would be on any of them
// (its top edge, where it is held, above or below them all) is centred instead, and one larger than
// the display it is on shrinks to it. No displays known: the state as it is.
WindowState keepOnDisplays(WindowState s, const std::vector<ScreenBox>& displays);
std::string formatWindowState(const WindowState& s);
WindowState loadWindowState(const std::string& path);
// Written whole, through a temporary file, so that a crash leaves the old state or the new one.
bool saveWindowState(const std::string& path, const WindowState& s);

}  // namespace eng

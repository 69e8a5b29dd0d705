// Fuzz target: the window-state reader on any bytes. Whatever it reads, the window it describes is
// one that fits on some screen, and what it says survives being written and read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/WindowState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const eng::WindowState s = eng::parseWindowState(std::string_view(reinterpret_cast<const char*>(data), size));
    if (s.w < 320 || s.h < 320 || s.w > 16384 || s.h > 16384) std::abort();
    if (s.placed && (s.x < -16384 || s.x > 16384 || s.y < -16384 || s.y > 16384)) std::abort();
    const eng::WindowState back = eng::parseWindowState(eng::formatWindowState(s));
    if (back.fullscreen != s.fullscreen || back.placed != s.placed || back.w != s.w || back.h != s.h ||
        (s.placed && (back.x != s.x || back.y != s.y)))
        std::abort();
    return 0;
}

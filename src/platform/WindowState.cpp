/*
 * Turns the window's state into a small JSON text and back. Loading parses what the file holds and
 * falls back to the defaults part by part, so one bad value does not cost the rest. Parsing checks
 * ranges only; fitting to the displays is left to a separate call of keepOnDisplays.
 */
#include "platform/WindowState.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/SafeFile.h"

namespace eng {

namespace {
constexpr int kMinSide = 320, kMaxSide = 16384, kMaxOffset = 16384;

// A whole number within [lo, hi], or nothing.
bool whole(const nlohmann::json& j, const char* key, int lo, int hi, int& out) {
    // A value written 800.0 is refused as not an integer; `out` changes only on success.
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return false;
    const auto v = it->get<long long>();
    if (v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}
}  // namespace

WindowState parseWindowState(std::string_view text) {
    WindowState s;
    if (text.size() > kMaxWindowStateBytes) return s;
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return s;
    if (auto it = j.find("fullscreen"); it != j.end() && it->is_boolean()) s.fullscreen = it->get<bool>();
    int w = 0, h = 0, x = 0, y = 0;
    // Each pair is taken whole or not at all: w 800 with h 100 keeps 1024 x 768.
    if (whole(j, "w", kMinSide, kMaxSide, w) && whole(j, "h", kMinSide, kMaxSide, h)) s.w = w, s.h = h;
    if (whole(j, "x", -kMaxOffset, kMaxOffset, x) && whole(j, "y", -kMaxOffset, kMaxOffset, y)) s.x = x, s.y = y, s.placed = true;
    return s;
}

WindowState keepOnDisplays(WindowState s, const std::vector<ScreenBox>& displays) {
    // Enough of the window's top band to take hold of it and drag it back.
    constexpr long kGrip = 64, kBand = 32;
    if (displays.empty()) return s;
    const ScreenBox* on = &displays.front();
    bool seen = false;
    for (const ScreenBox& d : displays) {
        // Width shared with this display, negative when apart: x -1000 and w 1024 against 0 to
        // 1920 leave 24, under kGrip.
        const long left = std::max<long>(s.x, d.x), right = std::min<long>(long{s.x} + s.w, long{d.x} + d.w);
        if (s.placed && right - left >= kGrip && s.y >= d.y && long{s.y} + kBand <= long{d.y} + d.h) {
            on = &d;
            seen = true;
            break;
        }
    }
    if (!seen) s.placed = false;
    // A display side under kMinSide is ignored: shrinking to it would save a size that parsing
    // refuses.
    if (on->w >= kMinSide) s.w = std::min(s.w, on->w);
    if (on->h >= kMinSide) s.h = std::min(s.h, on->h);
    return s;
}

std::string formatWindowState(const WindowState& s) {
    nlohmann::json j = {{"fullscreen", s.fullscreen}, {"w", s.w}, {"h", s.h}};
    if (s.placed) j["x"] = s.x, j["y"] = s.y;
    return j.dump() + "\n";
}

WindowState loadWindowState(const std::string& path) {
    std::string text;
    if (readRegularFile(path, kMaxWindowStateBytes, text) != ReadStatus::Ok) return {};
    return parseWindowState(text);
}

bool saveWindowState(const std::string& path, const WindowState& s) { return writeFileAtomically(path, formatWindowState(s)).ok; }

}  // namespace eng

// The fourteen languages the game speaks, by the codes that the record, the string tables and the
// art's frame labels use. Every list of languages in the game is read from this one.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::array<std::string_view, 14> kLanguageCodes = {
    "de", "en", "es", "fr", "it", "ja", "ko", "zh-CN", "hi", "ms", "nl", "pt", "ru", "thai"};

// The codes of the languages that art draws on a frame of their own: all but English, which is frame 1.
inline std::vector<std::string> FramedLanguageCodes() {
    std::vector<std::string> out;
    for (std::string_view c : kLanguageCodes)
        if (c != "en") out.emplace_back(c);
    return out;
}

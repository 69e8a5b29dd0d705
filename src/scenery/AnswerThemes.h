// The answers to a tap on nothing, one per scene's theme in level order (1 to 16): the effect drawn at
// the finger and the two soft cues it picks from.
#pragma once

#include <array>
#include <string_view>

namespace scenery {

struct AnswerTheme {
    std::string_view effect;
    std::array<std::string_view, 2> cues;
};

const std::array<AnswerTheme, 16>& AnswerThemes();

// The frame on which an answer's effect leaves: it lasts 0.6 s.
inline constexpr int kAnswerFrames = 18;

}  // namespace scenery

// Per-language frames: a screen whose texts are drawn as art holds its English version on frame 1 and
// one frame for each other language, labelled with the language code. PickLanguageFrame puts a screen
// on the frame of the saved language once, when the screen opens; a later change of language shows
// only on a screen created after it. A code outside the thirteen labels, or a label the art lacks,
// leaves the English frame.
#pragma once

#include <string_view>

namespace eng {
class Clip;
}

// Whether a language code has a frame of its own (every code but "en").
bool HasLanguageFrame(std::string_view code);

// Reads the saved language, writes "intro <code>" to the development log, and stops the clip on the
// frame labelled with the code, or on frame 1.
void PickLanguageFrame(eng::Clip& screen);

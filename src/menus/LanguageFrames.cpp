/*
 * Picks the frame of a screen drawn once per language, from the code in the game's record, with
 * frame 1 as the fallback.
 */
#include "menus/LanguageFrames.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "shell/Game.h"

namespace {
const std::array<std::string_view, 13> kFramedCodes = {"fr", "it", "es", "de", "ja", "zh-CN", "ko",
                                                       "hi", "ms", "nl", "pt", "ru", "thai"};
}  // namespace

bool HasLanguageFrame(std::string_view code) {
    for (std::string_view c : kFramedCodes)
        if (c == code) return true;
    return false;
}

void PickLanguageFrame(eng::Clip& screen) {
    const Game* game = Game::Of(screen);
    // Outside a running game there is no record to read: the screen speaks English.
    const std::string code = game ? game->LoadLanguage() : std::string("en");
    screen.engine().log("intro " + code);
    // The list is tested first, so "en" never reaches the label jump; when the jump fails for a
    // listed code, the last line still settles on frame 1.
    if (HasLanguageFrame(code) && screen.gotoAndStop(std::string_view(code))) return;
    screen.gotoAndStop(1);
}

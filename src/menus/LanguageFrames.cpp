#include "menus/LanguageFrames.h"

#include <string>

#include "engine/Engine.h"
#include "shell/Game.h"

bool HasLanguageFrame(std::string_view code) { return code != "en" && Game::IsLanguageCode(code); }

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

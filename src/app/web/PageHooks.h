// PageHooks: what the page may ask the running game, for its own tests and tools: where on the
// stage a tap would reach an object, the display tree, the game's sound volume and its language. Read-only:
// nothing here changes the game.
#pragma once

namespace eng {
class Engine;
}

void setPageHooksEngine(eng::Engine* engine);

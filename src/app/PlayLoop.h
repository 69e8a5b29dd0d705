// PlayLoop: the loop of a played game (not a headless run), until the game ends. The desktop's
// sleeps between passes and returns when the game closes; the browser's is called back by the page
// once a display frame and never returns.
#pragma once

#include <functional>

class Game;

namespace eng {
class Engine;
class SdlHost;
}  // namespace eng

// `stopAsked` is polled once a pass: true ends the loop (a signal on the desktop). `afterFirstFrame`
// runs once, when the first frame is shown: work that the first picture need not wait for.
void runPlayLoop(eng::Engine& engine, eng::SdlHost& host, Game& game, bool (*stopAsked)(),
                 const std::function<void()>& afterFirstFrame);

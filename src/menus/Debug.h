// Debug: the developer overlay, placed only when the program is started with its flag. It shows the
// rate of ticks against a clock ("FPS: 29.9") and offers two buttons that mark every Zibou, or every
// heart, clover and key of levels 1 to 15, as found (each write flushed, as every record writer is).
// Neither touches the bonus level's entry or the Zibou count.
#pragma once

#include <memory>
#include <string>

#include "engine/Clip.h"

namespace eng {
class TextField;
}

class Game;

class Debug : public eng::Clip {
public:
    Debug(eng::Engine& e, const eng::Symbol* s);

    double startTime = 0;
    int framesNumber = 0;
    Game* theGame = nullptr;
    std::weak_ptr<eng::TextField> fps;

    void fpsCounter();
    void checkFPS();
    void GotAllZibous();
    void GotAllBonus();
    // "FPS: " and the rate truncated to one decimal.
    static std::string FpsText(double rate);

private:
    double now() const;
    void placeFps();
    std::shared_ptr<eng::TextField> fpsText_;  // held until it has a place beside the overlay
};

// The sky (level 9): balloons on their flights, an aeroplane and a bird flying the other way, the
// hot-air balloons rising, each started at its own point. When the moon turns the sky to night, the
// whole scene under it dims and cools with it, and comes back with the day.
#pragma once

#include "level/Level.h"

class Level9 : public Level {
public:
    Level9(eng::Engine& e, const eng::Symbol* s) : Level(e, s, 9) {}

protected:
    void SetUpLevel() override;

private:
    // Follows the night layer of the background: its alpha is how far the night has come.
    void NightTick();
    float night_ = 0;
};

// The sky (level 9): balloons on their flights, an aeroplane and a bird flying the other way, the
// hot-air balloons rising, each started at its own point.
#pragma once

#include "level/Level.h"

class Level9 : public Level {
public:
    Level9(eng::Engine& e, const eng::Symbol* s) : Level(e, s, 9) {}

protected:
    void SetUpLevel() override;
};

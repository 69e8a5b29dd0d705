// Level: the base of the sixteen scenes. A scene is an illustrated clip whose art places every
// object by instance name; its set-up, on frame 1, draws the hiding spots.
#pragma once

#include <string>
#include <vector>

#include "engine/Clip.h"

class Level : public eng::Clip {
public:
    Level(eng::Engine& e, const eng::Symbol* s);
};

#include "level/Level.h"

Level::Level(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) { addClassName("Level"); }

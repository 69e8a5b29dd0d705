// Spawn: an effect (a puff, a bubble, a fragment) made beside the mover that throws it: in the
// mover's parent, on top of everything there, at a point of the parent's space.
#pragma once

#include <memory>

#include "engine/Clip.h"

// A spent effect of the kind comes back from the engine's pool when there is one. Its first frame is
// entered once it stands in the tree, so its first actions find their parent. nullptr when the mover
// has no parent or the kind cannot be made.
std::shared_ptr<eng::Clip> SpawnBeside(eng::Clip& mover, const char* kind, float x, float y, float rotation = 0);

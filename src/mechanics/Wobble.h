// Wobble: the answer of a big thing that has no reaction of its own (a ship at anchor, an empty robot
// shell, a rock): it rocks a few degrees about its origin and settles, elastic, in 0.7 s, with a cue
// that fits what it is made of. It stays where it is.
#pragma once

#include <string_view>
#include <vector>

#include "engine/DisplayObject.h"

void Wobble(eng::DisplayObject& o, float restRotation, const std::vector<std::string_view>& cues);

// Whether code may turn `o` without taking it from a timeline that moves it (a layer of its parent's
// art with more than one keyframe).
bool MayWobble(const eng::DisplayObject& o);

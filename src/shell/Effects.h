// Celebration clips that play once and remove themselves on a fixed frame.
#pragma once

#include "engine/Clip.h"

// Plays from frame 1 and leaves its parent when it reaches `removalFrame`.
class SelfRemovingClip : public eng::Clip {
public:
    SelfRemovingClip(eng::Engine& e, const eng::Symbol* s, int removalFrame);
};

class FX_Zibou_Complete : public SelfRemovingClip {
public:
    FX_Zibou_Complete(eng::Engine& e, const eng::Symbol* s) : SelfRemovingClip(e, s, 16) {}
};

// The found item flying up from a collected bonus: rests on frame 1 until the root sets it playing.
class Bonus_Complete_Loader : public SelfRemovingClip {
public:
    Bonus_Complete_Loader(eng::Engine& e, const eng::Symbol* s);
};

// The hidden things of the bonus level: Zibou and the four friends, each in two kinds. Kind A sits in
// a boat, the submarine or on the island and answers one touch; kind B drifts freely until it is
// found and answers every touch. On a fixed frame of the found stretch a target speaks, calls the root's celebration and
// writes its slot of the bonus level's record entry.
#pragma once

#include <string_view>
#include <vector>

#include "scenery/Sea.h"
#include "mechanics/TouchBehaviours.h"

struct SeaTarget {
    const char* name;
    bool kindA;
    int idleEnd;
    const char* idleLabel;  // where the idle stretch loops from; "" for frame 1
    int actionFrame;
    std::string_view voice;
    int slot;               // 0 Zibou, 1 pig, 2 squirrel, 3 rabbit, 4 fox
    int lastFrame;
    const char* lastLabel;  // "" when the last frame stops
};

const std::vector<SeaTarget>& SeaTargets();

// Adds a target's frame actions to a clip built on its touch behaviour.
void AddSeaTargetActions(eng::Clip& clip, const SeaTarget& t);

class SeaTargetA : public Meca_Touch_Remove2 {
public:
    SeaTargetA(eng::Engine& e, const eng::Symbol* s, const SeaTarget& t);
};

class SeaTargetB : public Meca_Mer_Nageur {
public:
    SeaTargetB(eng::Engine& e, const eng::Symbol* s, const SeaTarget& t);
};

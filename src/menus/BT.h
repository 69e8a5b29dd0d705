// BT: the base of the menu buttons. Any finger that goes down on a button presses it, whatever other
// fingers rest on the screen (a small child holds the tablet with a thumb on its edge). A press gives the springy feedback (both scales from 0.9 to 1,
// elastic, 0.6 s); each button adds its own sound and operation by overriding Pressed. A button that
// the player cannot see takes no press at all.
#pragma once

#include "engine/Clip.h"

class BT : public eng::Clip {
public:
    BT(eng::Engine& e, const eng::Symbol* s);

protected:
    virtual void Pressed() {}
};

// Whether the player can see `o` on the stage: it and every ancestor visible, not fully transparent
// and not squashed to nothing (a button the timeline still holds at scale 0 before it pops in).
bool ShownOnStage(const eng::DisplayObject& o);

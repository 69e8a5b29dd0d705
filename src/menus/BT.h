// BT: the base of the menu buttons. A press gives the springy feedback (both scales from 0.9 to 1,
// elastic, 0.6 s); each button adds its own sound and operation by overriding Pressed.
#pragma once

#include "engine/Clip.h"

class BT : public eng::Clip {
public:
    BT(eng::Engine& e, const eng::Symbol* s);

protected:
    virtual void Pressed() {}
};

// The intro logo: the first press skips to its end; at frame 109 it hands over to the main menu.
#pragma once

#include "engine/Clip.h"

class Logo : public eng::Clip {
public:
    Logo(eng::Engine& e, const eng::Symbol* s);

private:
    void Logo_Click();
    eng::ListenerId press_ = 0;
};

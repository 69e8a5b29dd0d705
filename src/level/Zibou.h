// Meca_Zibou: the hidden character of levels 1 to 15, and its eighteen costumed variants, which
// differ only in their frames and sounds. One touch solves the level: the found stretch plays, the
// root shows the celebration and the level-complete screen, and the record is written, all before
// the next frame is drawn.
#pragma once

#include <string>
#include <vector>

#include "engine/Clip.h"

struct ZibouVariant {
    const char* name;
    int idleEnd;                        // jumps to "Loop" (0: a peeking variant)
    int voiceFrame;
    std::vector<std::string_view> randomFirst;  // one of these first, when not empty
    std::string_view voice;
    int foundEnd;
    const char* foundLoop;              // the label the found stretch loops from
    int peekEnd = 0;                    // peeking variants: the last frame of a peek
    bool loopFromStart = false;         // frame 1 also jumps to "Loop"
    bool stopsDrift = false;            // asks the level to stop moving it, on the voice frame
};

const std::vector<ZibouVariant>& ZibouVariants();

class Meca_Zibou : public eng::Clip {
public:
    Meca_Zibou(eng::Engine& e, const eng::Symbol* s, const ZibouVariant& v);
    // Zibou was found at another spot of the scene: a peek under way ends resting on "OFF", and no
    // touch finds him here any more.
    void StopPeeking();

private:
    void Touched();
    eng::ListenerId touch_ = 0;
    bool found_ = false;
};

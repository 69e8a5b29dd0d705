/*
 * Clips that end themselves: a script on the chosen frame stops playback, then detaches the clip
 * from its parent.
 */
#include "shell/Effects.h"

SelfRemovingClip::SelfRemovingClip(eng::Engine& e, const eng::Symbol* s, int removalFrame) : Clip(e, s) {
    addFrameScript(removalFrame, [this] {
        stop();
        removeFromParent();
    });
}

Bonus_Complete_Loader::Bonus_Complete_Loader(eng::Engine& e, const eng::Symbol* s) : SelfRemovingClip(e, s, 38) {
    // Holds the clip on frame 1, so the removal on frame 38 waits until something plays it.
    addFrameScript(1, [this] { stop(); });
}

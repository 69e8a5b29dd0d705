// FrameSignature: a fingerprint of the picture the display tree would draw, so that the frame loop can
// leave the screen as it is when a tick changed nothing anyone can see. It covers, in stacking order,
// every drawing and text field that would be drawn (which drawing, which text in which look) and the
// transforms and opacities of the objects that place them. An object that draws nothing (hidden, fully
// transparent, or with nothing drawable beneath it) adds nothing, so its changes leave the fingerprint
// alone. Equal trees always give equal fingerprints. An object moved, scaled, turned or faded always
// gives a different one; other changes (a new text, an object shown or hidden) do but for a chance of
// one in 2^64. Computing it walks the shown part of the tree once and allocates nothing.
#pragma once

#include <cstdint>

namespace eng {

class DisplayObject;

// 0 for a tree that draws nothing.
std::uint64_t frameSignature(const DisplayObject* root);

}  // namespace eng

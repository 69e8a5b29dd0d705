// Drawn: what one object of the display tree draws by itself, read the same way by the renderer
// (SdlRenderer::collect) and by the frame signature (frameSignature), so that the two can never
// disagree on what a frame shows. An object that is hidden or fully transparent draws nothing, and
// neither does anything beneath it.
#pragma once

#include "engine/DisplayObject.h"

namespace eng {

// False: skip the object with its whole subtree.
inline bool shownWithSubtree(const DisplayObject& n) { return n.visible() && n.alpha() > 0.0f; }

// A shape's drawing, or a text field (whose text may be empty); neither for a container or a shape
// without a drawing.
struct Drawn {
    const SvgInfo* drawing = nullptr;
    const TextField* text = nullptr;
};

inline Drawn drawnBy(const DisplayObject& n) {
    if (n.kind() == NodeKind::Shape) return {static_cast<const Shape&>(n).svg(), nullptr};
    if (n.kind() == NodeKind::Text) return {nullptr, static_cast<const TextField*>(&n)};
    return {};
}

}  // namespace eng

// Input events as the display tree sees them: raw touch points and the primary pointer, in stage
// coordinates. An event goes to the deepest visible, input-enabled clip under the point, then to each
// of its ancestors in turn.
#pragma once

#include <cstdint>
#include <functional>

namespace eng {

class DisplayObject;

enum class EventType : std::uint8_t {
    TouchBegin,
    TouchEnd,
    TouchOver,  // a touch point already down slides onto the object or one of its parts
    // The primary pointer only (the mouse, or the earliest finger still down): what follows one pointer
    // for the whole screen. Buttons and scenery listen to touch points, so that every finger works.
    PointerDown,
    PointerUp,
    PointerOver,
    Count
};

struct InputEvent {
    EventType type = EventType::TouchBegin;
    int touchId = 0;
    float stageX = 0, stageY = 0;
    DisplayObject* target = nullptr;         // the deepest object hit
    DisplayObject* currentTarget = nullptr;  // the object whose listener runs
};

using Listener = std::function<void(const InputEvent&)>;
using ListenerId = std::uint32_t;

// FullScreen: the desktop's keys that switch full screen (F11, Alt+Enter).
enum class Key : std::uint8_t { Back, Menu, Search, FullScreen, Other };

struct KeyEvent {
    Key key = Key::Other;
    bool defaultPrevented = false;
    void preventDefault() { defaultPrevented = true; }
};

}  // namespace eng

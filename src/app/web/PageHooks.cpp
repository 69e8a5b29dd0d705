#include "app/web/PageHooks.h"

#include <emscripten.h>
#include <malloc.h>

#include <cstdio>
#include <string>

#include "app/Script.h"
#include "engine/DisplayObject.h"
#include "engine/Engine.h"
#include "shell/Game.h"

namespace {

eng::Engine* gEngine = nullptr;
std::string gAnswer;

const char* point(bool found, const eng::Point& p) {
    if (!found) return "";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f %.1f", p.x, p.y);
    gAnswer = buf;
    return gAnswer.c_str();
}

}  // namespace

void setPageHooksEngine(eng::Engine* engine) { gEngine = engine; }

// Each answer stays valid until the next call. Stage coordinates ("X Y"), or "" when the object is
// missing, hidden or covered.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* zibou_tap_point_of_path(const char* path) {
    eng::Point p;
    eng::DisplayObject* o = gEngine && gEngine->root() && path ? gEngine->root()->findPath(path) : nullptr;
    return point(o && findTapPoint(*gEngine, o, p), p);
}

EMSCRIPTEN_KEEPALIVE const char* zibou_tap_point_of_class(const char* cls) {
    eng::Point p;
    return point(gEngine && cls && findTouchableOfClass(*gEngine, cls, p), p);
}

// The game's own sound volume: 0 while it is deactivated (out of sight), 1 in play.
EMSCRIPTEN_KEEPALIVE float zibou_volume() { return gEngine ? gEngine->volume() : 0.0f; }

// The language the game speaks (a code of its string tables), for the page's own messages.
EMSCRIPTEN_KEEPALIVE const char* zibou_language() {
    const Game* g = gEngine && gEngine->root() ? Game::Of(*gEngine->root()) : nullptr;
    gAnswer = g ? g->LoadLanguage() : std::string("en");
    return gAnswer.c_str();
}

// Bytes the game's allocations hold now, of the heap that the module grew to.
EMSCRIPTEN_KEEPALIVE double zibou_heap_in_use() { return static_cast<double>(mallinfo().uordblks); }

EMSCRIPTEN_KEEPALIVE const char* zibou_dump_tree() {
    gAnswer = gEngine && gEngine->root() ? dumpTree(*gEngine->root()) : std::string("{}");
    return gAnswer.c_str();
}

}  // extern "C"

#include "platform/web/TabVisibility.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "platform/SdlHost.h"

namespace eng {

namespace {

Engine* gEngine = nullptr;
SdlHost* gHost = nullptr;

// Hidden and shown are acted on as they happen and taken out of the queue: left in it, the hidden
// event would reach the host's own handling only after the tab came back, and silence the game again.
int onWindowEvent(void*, SDL_Event* e) {
    if (e->type != SDL_WINDOWEVENT || !gEngine) return 1;
    if (e->window.event == SDL_WINDOWEVENT_HIDDEN) gHost->deactivate();
    else if (e->window.event == SDL_WINDOWEVENT_SHOWN) gEngine->activate();
    else return 1;
    return 0;
}

}  // namespace

void followTabVisibility(Engine& engine, SdlHost& host) {
    gEngine = &engine;
    gHost = &host;
    SDL_SetEventFilter(onWindowEvent, nullptr);
}

}  // namespace eng

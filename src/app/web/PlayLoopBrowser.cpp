// The browser's play loop. The page calls it back once a display frame (requestAnimationFrame, which
// rests while the tab is hidden), and each call runs the same pass as the desktop's loop. Two things
// only a browser needs:
// - A hidden tab is a deactivated game, silent, and a shown one is activated again, at the moment the
//   page hides or shows it (platform/web/TabVisibility.cpp).
// - The browser's back gesture is the back key (the page keeps a history entry to catch it), and a
//   game that quits hands back to the page, which leaves to the previous page.
// - A level is entered only once its data has arrived: a transition into a level whose data the page
//   is still fetching waits (the page fetches that level first and shows its loading bar), while the
//   screen beneath plays on and its buttons still lead elsewhere.
#include <emscripten.h>

#include <memory>

#include "app/PlayLoop.h"
#include "app/web/PageHooks.h"
#include "engine/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/SdlHost.h"
#include "platform/web/TabVisibility.h"
#include "shell/Game.h"

namespace {

struct BrowserLoop {
    eng::Engine* engine = nullptr;
    eng::SdlHost* host = nullptr;
    Game* game = nullptr;
    bool (*stopAsked)() = nullptr;
    std::unique_ptr<eng::FrameLoop> loop;
    int waitedFor = 0;  // the level whose loading bar the page shows, or 0
};

BrowserLoop gLoop;

// Whether the page holds level n's data; if not, it fetches it next and shows that it is loading.
// Asked with 0, the page stops showing a level's loading: nothing waits for one any more.
bool levelDataReady(int n) {
    return EM_ASM_INT({ return Module.zibouLevelReady ? (Module.zibouLevelReady($0) ? 1 : 0) : 1; }, n) != 0;
}

void pass() {
    if (gLoop.stopAsked()) return emscripten_cancel_main_loop();
    if (!gLoop.loop->step(eng::realTimeMs())) {
        emscripten_cancel_main_loop();
        EM_ASM({ if (Module.zibouQuit) Module.zibouQuit(); });
        return;
    }
    const int waited = gLoop.game->LevelWaitedFor();
    if (waited == 0 && gLoop.waitedFor != 0) levelDataReady(0);
    gLoop.waitedFor = waited;
}

}  // namespace

// Called by the page when the browser goes back. On the quit pop-up a second back closes it, as its
// "no" does: how a browser's user says no.
extern "C" EMSCRIPTEN_KEEPALIVE void zibou_back() {
    if (!gLoop.game) return;
    Game& g = *gLoop.game;
    eng::DisplayObject* popUp = g.ContainerPopUp->numChildren() ? g.ContainerPopUp->childAt(0) : nullptr;
    if (popUp && popUp->isA("PopUpQuit")) g.ClearPopUpContainer();
    else gLoop.engine->key(eng::Key::Back);
}

// Called by the page when a package of fonts has been installed.
extern "C" EMSCRIPTEN_KEEPALIVE void zibou_fonts_arrived() {
    if (gLoop.host) gLoop.host->fontsArrived();
}

void runPlayLoop(eng::Engine& engine, eng::SdlHost& host, Game& game, bool (*stopAsked)(),
                 const std::function<void()>& afterFirstFrame) {
    // A browser's start waits on its downloads, not on this: it runs at once.
    if (afterFirstFrame) afterFirstFrame();
    gLoop.engine = &engine;
    gLoop.host = &host;
    gLoop.game = &game;
    gLoop.stopAsked = stopAsked;
    setPageHooksEngine(&engine);
    game.LevelDataReady = levelDataReady;
    gLoop.loop = std::make_unique<eng::FrameLoop>(engine, host, eng::realTimeMs());
    eng::followTabVisibility(engine, host);
    EM_ASM({ if (Module.zibouStarted) Module.zibouStarted(); });
    // Called back at the display's rate; the frame loop ticks at the game's own 30 a second. The
    // call never returns, and what main holds on its stack stays alive for the callbacks.
    emscripten_set_main_loop(pass, 0, 1);
}

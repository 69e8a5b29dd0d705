// Opening a web page from the browser build: a new tab through window.open. The parental gate in
// front of the link is the game's, as on the desktop; here there is no process to start.
#include <emscripten.h>

#include "platform/SdlHost.h"

namespace eng {

// No processes in a browser.
long spawnBrowser(const std::string&, const std::string&) { return -1; }

bool launchBrowser(const std::string& url) {
    if (!isPlainWebAddress(url)) return false;
    // noopener: the new page gets no handle back to the game's (and window.open then returns null).
    return EM_ASM_INT({
        try {
            window.open(UTF8ToString($0), "_blank", "noopener");
            return 1;
        } catch (e) {
            return 0;
        }
    }, url.c_str()) != 0;
}

}  // namespace eng

// Opening a web page on the desktop: the system's launcher, started through an argument list.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include "platform/SdlHost.h"

extern char** environ;

namespace eng {

long spawnBrowser(const std::string& url, const std::string& launcher) {
    // Only web addresses, and never through a shell: the address is one argument, nothing more.
    if (!isPlainWebAddress(url)) return -1;
    if (launcher.empty()) return -1;
    const char* argv[] = {launcher.c_str(), url.c_str(), nullptr};
    // The launcher starts with no signal blocked or ignored, whatever the game's own threads set up.
    posix_spawnattr_t attr;
    if (posix_spawnattr_init(&attr) != 0) return -1;
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, launcher.c_str(), nullptr, &attr, const_cast<char* const*>(argv), environ);
    posix_spawnattr_destroy(&attr);
    if (failed != 0) return -1;
    // The launcher may take seconds to bring a browser up, so the game never waits for it: a thread of
    // its own does, only so that no zombie stays behind.
    try {
        std::thread([pid] {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the finished launcher stays a zombie until the game ends, harming nothing.
    }
    return pid;
}

bool launchBrowser(const std::string& url) { return spawnBrowser(url, "xdg-open") > 0; }

}  // namespace eng

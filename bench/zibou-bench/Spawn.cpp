/*
 * Starts other programs and brings back figures that cannot be taken inside this process. The
 * functions that start one share a pattern: make a close-on-exec pipe, duplicate its write end
 * into the child, close the parent's copy, then read until the data or the end of the stream
 * comes. Start times come from the probe's clock reading, peak memory from the system's account of
 * the reaped child. The page cache helpers prepare cold starts, and the private display gives
 * windows a server where the machine has none.
 */
#include "Spawn.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace bench {

namespace {

// Where the probe's end of the pipe sits in the game: far above the descriptors it opens itself.
constexpr int kProbeFd = 63;
constexpr int kFirstFrameTimeoutMs = 30000;
constexpr int kStopTimeoutMs = 10000;

// This clock is shared by all processes of the machine, so the probe's reading in the game can be
// subtracted from one taken here.
std::int64_t monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The environment with some variables set anew (an empty value drops the variable).
std::vector<std::string> environmentWith(const std::vector<std::pair<std::string, std::string>>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string kv = *e;
        bool replaced = false;
        // The equals sign is part of the match, so a change to SDL_VIDEO would leave
        // SDL_VIDEODRIVER alone.
        for (const auto& [k, v] : changes) replaced = replaced || kv.rfind(k + "=", 0) == 0;
        if (!replaced) env.push_back(kv);
    }
    for (const auto& [k, v] : changes)
        if (!v.empty()) env.push_back(k + "=" + v);
    return env;
}

// The pointers lead into the strings themselves, so the vector must stay alive and unchanged until
// the spawn call has returned. The closing null is what exec expects.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// Asks the child to stop as a user's signal would, so that it closes normally; kills it if it hangs.
void stopAndReap(pid_t pid, rusage* usage) {
    kill(pid, SIGTERM);
    int status = 0;
    // Looks every 10 ms, a thousand times at most; wait4 with WNOHANG returns 0 while the child
    // still runs.
    for (int waited = 0; waited < kStopTimeoutMs; waited += 10) {
        if (wait4(pid, &status, WNOHANG, usage) == pid) return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    wait4(pid, &status, 0, usage);
}

}  // namespace

bool haveDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

PrivateDisplay::~PrivateDisplay() {
    if (pid_ <= 0) return;
    kill(static_cast<pid_t>(pid_), SIGTERM);
    int status = 0;
    waitpid(static_cast<pid_t>(pid_), &status, 0);
    unsetenv("DISPLAY");
}

bool PrivateDisplay::start() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    // The server picks a free display number and writes it on this descriptor once it accepts clients.
    constexpr int kDisplayFd = 9;
    std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(kDisplayFd), "-screen", "0", "1280x1024x24",
                                     "-nolisten", "tcp"};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // The duplicate does not inherit close-on-exec, so it is the one pipe end the server keeps.
    posix_spawn_file_actions_adddup2(&fa, fds[1], kDisplayFd);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv = pointers(args);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, "Xvfb", &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    // With this copy closed, a server that dies before writing its number ends the read at once
    // instead of leaving it to the timeout.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return false;
    }
    // Noted before the number is read, so that the destructor also stops a server whose start ends
    // in false below.
    pid_ = pid;
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    while (number.size() < 8 && poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    // A timeout or an early end leaves the number empty or cut short; text that is not all digits
    // never reaches DISPLAY. A server that answers 99 gives ":99".
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return false;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}

namespace {

// The files a process maps, from its memory map.
std::vector<std::string> mappedFiles(pid_t pid) {
    std::vector<std::string> out;
    std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
    std::string line;
    for (int n = 0; n < 100000 && std::getline(in, line); ++n) {
        const std::size_t slash = line.find('/');
        // Anonymous memory, the stack and the like have no path on their line and are passed over.
        // A library is mapped in several pieces, hence the search for duplicates.
        if (slash == std::string::npos) continue;
        std::string path = line.substr(slash);
        if (std::find(out.begin(), out.end(), path) == out.end()) out.push_back(std::move(path));
    }
    return out;
}

void evictFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    close(fd);
}

}  // namespace

void evictFromPageCache(const std::vector<std::string>& paths) {
    std::error_code ec;
    for (const std::string& p : paths) {
        if (std::filesystem::is_directory(p, ec)) {
            for (auto it = std::filesystem::recursive_directory_iterator(p, ec); !ec && it != std::filesystem::recursive_directory_iterator();
                 it.increment(ec))
                if (it->is_regular_file(ec)) evictFile(it->path().string());
        } else {
            evictFile(p);
        }
    }
}

bool dropPageCache() {
    // Only clean pages can be dropped, so waiting writes go to the disk first.
    sync();
    std::ofstream out("/proc/sys/vm/drop_caches");
    out << "3\n";
    out.flush();
    return static_cast<bool>(out);
}

StartFigure timeFirstFrame(const std::vector<std::string>& command, const std::string& probe) {
    StartFigure fig;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return fig.error = "no pipe for the probe", fig;
    // A library already being preloaded is kept, after the probe, so that the probe's
    // SDL_RenderPresent is found first.
    const char* preload = std::getenv("LD_PRELOAD");
    std::vector<std::string> env = environmentWith({
        {"LD_PRELOAD", probe + (preload && *preload ? std::string(":") + preload : std::string())},
        {"ZIBOU_BENCH_PROBE_FD", std::to_string(kProbeFd)},
        {"ZIBOU_CACHE", ""},  // the cache goes under the data folder
        {"SDL_VIDEODRIVER", haveDisplay() ? "" : "offscreen"},
        // A machine without a sound card would spend its time looking for one.
        {"SDL_AUDIODRIVER", "dummy"},
    });
    std::vector<std::string> args = command;
    const std::string& program = args.at(0);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], kProbeFd);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv = pointers(args), envp = pointers(env);
    pid_t pid = -1;
    // Read just before the spawn, so that the figure includes loading the program and its
    // libraries.
    const std::int64_t t0 = monotonicNs();
    const int rc = posix_spawn(&pid, program.c_str(), &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    close(fds[1]);
    // posix_spawn returns the error number itself and need not set errno.
    if (rc != 0) {
        close(fds[0]);
        return fig.error = "cannot start " + program + ": " + std::strerror(rc), fig;
    }
    std::int64_t shown = 0;
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, kFirstFrameTimeoutMs) > 0 && read(fds[0], &shown, sizeof shown) == static_cast<ssize_t>(sizeof shown)) {
        fig.ms = static_cast<double>(shown - t0) / 1e6;
        // The memory map vanishes with the process, so it is read before the child is stopped.
        fig.mapped = mappedFiles(pid);
    } else {
        fig.error = program + " showed no frame within " + std::to_string(kFirstFrameTimeoutMs / 1000) + " s";
    }
    close(fds[0]);
    stopAndReap(pid, nullptr);
    return fig;
}

ChildFigure runChild(const std::vector<std::string>& command) {
    ChildFigure fig;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return fig.error = "no pipe for the child", fig;
    std::vector<std::string> args = command;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // Standard output alone is captured; the child's messages on standard error still reach the
    // user.
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    std::vector<char*> argv = pointers(args);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, args[0].c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return fig.error = "cannot start " + args[0] + ": " + std::strerror(rc), fig;
    }
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        // Beyond 1 MiB the output is read but not kept: if reading stopped, a talkative child
        // would block on a full pipe and never end.
        if (fig.out.size() < (1u << 20)) fig.out.append(buf, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, whereas getrusage would mix in the other children
    // already reaped.
    if (wait4(pid, &status, 0, &usage) != pid) return fig.error = "lost the child", fig;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return fig.error = "the child run failed", fig;
    // Set only after a clean exit, so callers can take a negative peak as failure. Linux gives
    // ru_maxrss in KiB.
    fig.peakKiB = usage.ru_maxrss;
    return fig;
}

}  // namespace bench

// A stop signal ends the program even while it is too busy to reach its next frame, and never cuts
// short a close that the loop began. Each case runs in a child process of its own.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/StopSignals.h"

namespace {

// The child's exit status, or -1 when it had not ended after `waitMs` (it is then killed).
int runChild(void (*body)(), int waitMs) {
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        _exit(0);
    }
    int status = 0;
    for (int waited = 0; waited < waitMs; waited += 10) {
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

}  // namespace

TEST(StopSignals, EndABusyProgramAndLeaveAClosingOneToFinish) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "a browser page has no signals and no processes to fork";
#endif
    struct Case {
        const char* what;
        void (*body)();
        int status;
    };
    const Case cases[] = {
        {"busy, never polling (a long load)",
         [] {
             eng::catchStopSignals(100);
             raise(SIGTERM);
             std::this_thread::sleep_for(std::chrono::seconds(60));
         },
         128 + SIGTERM},
        {"SIGINT alike",
         [] {
             eng::catchStopSignals(100);
             raise(SIGINT);
             std::this_thread::sleep_for(std::chrono::seconds(60));
         },
         128 + SIGINT},
        {"the loop saw it and closes slowly",
         [] {
             eng::catchStopSignals(100);
             raise(SIGTERM);
             if (!eng::stopAsked()) _exit(3);
             std::this_thread::sleep_for(std::chrono::milliseconds(600));
             _exit(7);
         },
         7},
        {"no signal, nothing happens",
         [] {
             eng::catchStopSignals(100);
             if (eng::stopAsked()) _exit(3);
             std::this_thread::sleep_for(std::chrono::milliseconds(300));
         },
         0},
    };
    for (const Case& c : cases) EXPECT_EQ(runChild(c.body, 20000), c.status) << c.what;
}

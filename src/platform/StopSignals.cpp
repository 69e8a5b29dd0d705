#include "platform/StopSignals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#ifndef __EMSCRIPTEN__
#include <semaphore.h>
#endif

namespace eng {

namespace {

volatile std::sig_atomic_t gSignal = 0;
std::atomic<bool> gSeen{false};  // the loop saw the request and is closing
#ifndef __EMSCRIPTEN__
sem_t gCame;
#endif

extern "C" void onStopSignal(int sig) {
    gSignal = sig;
#ifndef __EMSCRIPTEN__
    sem_post(&gCame);  // async-signal-safe, unlike anything that would wake a condition variable
#endif
}

}  // namespace

void catchStopSignals(int graceMs) {
    struct sigaction sa = {};
    sa.sa_handler = onStopSignal;
    sa.sa_flags = SA_RESETHAND;
    sigemptyset(&sa.sa_mask);
#ifndef __EMSCRIPTEN__
    // The browser has no signals to wait for, and a page closes without asking.
    sem_init(&gCame, 0, 0);
    std::thread([graceMs] {
        while (sem_wait(&gCame) != 0) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(graceMs));
        if (gSeen.load()) return;
        std::fprintf(stderr, "zibou: stopped by signal %d while busy; the progress saved so far is kept\n",
                     static_cast<int>(gSignal));
        _exit(128 + gSignal);
    }).detach();
#endif
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

bool stopAsked() {
    if (gSignal == 0) return false;
    gSeen = true;
    return true;
}

}  // namespace eng

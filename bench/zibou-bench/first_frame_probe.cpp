// Loaded into a real start of the game (LD_PRELOAD) by zibou-bench: when the first frame is shown
// and finished, it writes the monotonic clock's time in nanoseconds, as eight bytes, to the file
// descriptor named by ZIBOU_BENCH_PROBE_FD, and then leaves the game to go on; with
// ZIBOU_BENCH_PROBE_EXIT=1 it ends the process there instead, so that a tool timing whole commands
// times the start to the first frame.
#include <SDL.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

extern "C" void SDL_RenderPresent(SDL_Renderer* r) {
    using Fn = void (*)(SDL_Renderer*);
    static const Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static bool told = false;
    if (real) real(r);
    if (told) return;
    told = true;
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::int64_t ns = static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
    if (const char* fd = std::getenv("ZIBOU_BENCH_PROBE_FD")) {
        const int f = std::atoi(fd);
        if (f > 2) {
            [[maybe_unused]] const ssize_t n = write(f, &ns, sizeof ns);
            close(f);
        }
    }
    if (const char* e = std::getenv("ZIBOU_BENCH_PROBE_EXIT"); e && e[0] == '1') _exit(0);
}

// Counts every global new of the benchmark program that includes it (include it in one file only),
// so that a benchmark can tell how many heap allocations the code under test made.
#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> g_allocations{0};

namespace alloc_detail {
// Kept out of line: inlined into a delete, a bare free() looks to the compiler like a mismatched pair.
[[gnu::noinline]] inline void release(void* p) noexcept { std::free(p); }
}  // namespace alloc_detail

void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { alloc_detail::release(p); }
void operator delete[](void* p) noexcept { alloc_detail::release(p); }
void operator delete(void* p, std::size_t) noexcept { alloc_detail::release(p); }
void operator delete[](void* p, std::size_t) noexcept { alloc_detail::release(p); }

// Runs `tick` as the benchmark's timed loop and reports the heap allocations each run made on average.
template <class Tick>
void TimeTicksCountingAllocations(benchmark::State& state, Tick&& tick) {
    long allocations = 0, ticks = 0;
    for (auto _ : state) {
        const long before = g_allocations.load(std::memory_order_relaxed);
        tick();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        ++ticks;
    }
    state.counters["allocs_per_tick"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(ticks ? ticks : 1));
}

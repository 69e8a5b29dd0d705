// Random source: uniform reals in [0, 1). Seeded for repeatable runs; tests can queue exact values,
// which are handed out first, so that a formula can be checked against the number it was given.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace eng {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
    void seed(std::uint64_t s) { gen_.seed(s); }
    // Values returned by the next calls of next(), in order, before the generator is used again.
    void queue(double v) { queued_.push_back(v); }
    void clearQueue() { queued_.clear(); }
    double next();

private:
    std::mt19937_64 gen_;
    std::deque<double> queued_;
};

}  // namespace eng

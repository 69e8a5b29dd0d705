// MixLimiter: keeps the sum of many sounds out of clipping. The mixer plays every channel kHeadroom
// times quieter, so that a dozen cues over the music and the ambiance add up without reaching full
// scale; the limiter then gives that level back and brings down only what would pass the ceiling,
// at once, and lets go over a short release. One sound alone comes out as loud as it would without
// headroom (its peaks stay under the ceiling); twelve at once never clip. It also keeps the highest
// peak it has seen, before and after limiting, for measurements. Interleaved signed 16-bit samples;
// no allocation, meant for the audio thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace eng {

class MixLimiter {
public:
    static constexpr int kHeadroom = 4;          // the mixer's channels play at 1/4 of full volume
    static constexpr float kCeiling = 0.944f;    // -0.5 dBFS
    static constexpr float kReleaseSeconds = 0.05f;

    explicit MixLimiter(int rate = 44100, int channels = 2) { configure(rate, channels); }
    // For the device's rate and channel count; before the mixer calls process.
    void configure(int rate, int channels);
    // Turns the mixed block into the output in place.
    void process(std::int16_t* samples, std::size_t count);

    // Highest absolute value, in full-scale units: of the mix raised back (what would have been
    // played without a limiter, above 1 meaning clipped) and of the output.
    float peakIn() const { return peakIn_.load(std::memory_order_relaxed); }
    float peakOut() const { return peakOut_.load(std::memory_order_relaxed); }
    void resetPeaks();

private:
    int channels_ = 2;
    float release_ = 0;  // share of the way back to unity gain taken per frame
    float gain_ = 1;
    std::atomic<float> peakIn_{0}, peakOut_{0};
};

}  // namespace eng

/*
 * Scales each mixed block back up by kHeadroom, times one gain that drops at once when a frame
 * would pass kCeiling and then creeps back to 1. That gain carries over from block to block until
 * configure resets it.
 */
#include "platform/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace eng {

void MixLimiter::configure(int rate, int channels) {
    channels_ = std::max(1, channels);
    // Share of the gap to unity closed per frame: at 44100 Hz the gap shrinks to about 37% in 2205
    // frames.
    release_ = 1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(std::max(1, rate))));
    gain_ = 1;
}

void MixLimiter::resetPeaks() {
    peakIn_.store(0, std::memory_order_relaxed);
    peakOut_.store(0, std::memory_order_relaxed);
}

void MixLimiter::process(std::int16_t* samples, std::size_t count) {
    constexpr float kScale = static_cast<float>(kHeadroom) / 32768.0f;
    float in = peakIn_.load(std::memory_order_relaxed), out = peakOut_.load(std::memory_order_relaxed);
    const std::size_t ch = static_cast<std::size_t>(channels_);
    for (std::size_t i = 0; i + ch <= count; i += ch) {
        // One gain for all channels of a frame, so that the stereo image does not move.
        float frame = 0;
        for (std::size_t c = 0; c < ch; ++c) frame = std::max(frame, std::fabs(static_cast<float>(samples[i + c]) * kScale));
        in = std::max(in, frame);
        gain_ += (1.0f - gain_) * release_;
        if (gain_ > 0.9999f) gain_ = 1;  // back to unity, not forever just under it
        // Comes after the release step, so the ceiling has the last word: a raw peak of 8192 gives
        // frame 1.0 and gain 0.944.
        if (frame * gain_ > kCeiling) gain_ = kCeiling / frame;
        for (std::size_t c = 0; c < ch; ++c) {
            const float v = static_cast<float>(samples[i + c]) * kScale * gain_;
            out = std::max(out, std::fabs(v));
            samples[i + c] = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 32767.0f / 32768.0f) * 32768.0f));
        }
    }
    peakIn_.store(in, std::memory_order_relaxed);
    peakOut_.store(out, std::memory_order_relaxed);
}

}  // namespace eng

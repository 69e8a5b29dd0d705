// The limiter after the mixer: one sound comes out as loud as without headroom, a dozen at once never
// pass the ceiling, and after a burst the gain comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/MixLimiter.h"

namespace {

constexpr int kRate = 44100;
constexpr float kCuePeak = 0.89f;  // a cue's true peak, -1 dBTP

// `voices` sines of distinct pitches, each at a cue's peak, as the mixer sums them: each channel at
// 1/kHeadroom volume, the sum saturated to 16 bits. Stereo, the same on both sides.
std::vector<std::int16_t> mixed(int voices, int frames, int firstFrame = 0) {
    std::vector<std::int16_t> out;
    out.reserve(static_cast<std::size_t>(frames) * 2);
    for (int f = firstFrame; f < firstFrame + frames; ++f) {
        float sum = 0;
        for (int v = 0; v < voices; ++v)
            sum += kCuePeak / eng::MixLimiter::kHeadroom * std::sin(2 * 3.14159265f * (220.0f + 97.0f * v) * f / kRate + v);
        const auto s = static_cast<std::int16_t>(std::clamp(std::lround(sum * 32768.0f), -32768L, 32767L));
        out.push_back(s), out.push_back(s);
    }
    return out;
}

float peakOf(const std::vector<std::int16_t>& s) {
    int m = 0;
    for (std::int16_t v : s) m = std::max(m, std::abs(static_cast<int>(v)));
    return static_cast<float>(m) / 32768.0f;
}

}  // namespace

TEST(MixLimiter, OneSoundComesOutAsLoudAsWithoutHeadroom) {
    eng::MixLimiter lim(kRate, 2);
    std::vector<std::int16_t> block = mixed(1, kRate / 2);
    const std::vector<std::int16_t> before = block;
    lim.process(block.data(), block.size());
    for (std::size_t i = 0; i < block.size(); ++i)
        ASSERT_EQ(block[i], before[i] * eng::MixLimiter::kHeadroom) << "sample " << i;
    EXPECT_NEAR(peakOf(block), kCuePeak, 0.01f);
    EXPECT_NEAR(lim.peakIn(), kCuePeak, 0.01f);
}

TEST(MixLimiter, TwelveSoundsOverMusicAndAmbianceNeverPassTheCeiling) {
    eng::MixLimiter lim(kRate, 2);
    // Twelve cues, and two more voices for the music and the ambiance, in blocks as the mixer gives them.
    std::vector<std::int16_t> all;
    for (int b = 0; b < 40; ++b) {
        std::vector<std::int16_t> block = mixed(14, 1024, b * 1024);
        lim.process(block.data(), block.size());
        all.insert(all.end(), block.begin(), block.end());
    }
    EXPECT_GT(lim.peakIn(), 1.5f) << "without the limiter the mix would clip";
    EXPECT_LE(peakOf(all), eng::MixLimiter::kCeiling + 1.0f / 32768);
    EXPECT_LE(lim.peakOut(), eng::MixLimiter::kCeiling + 1e-4f);
    // Then one sound alone: the gain is back to unity within half a second.
    std::vector<std::int16_t> alone = mixed(1, kRate / 2);
    const std::vector<std::int16_t> before = alone;
    lim.process(alone.data(), alone.size());
    const std::size_t tail = alone.size() - 2 * 1024;
    for (std::size_t i = tail; i < alone.size(); ++i)
        ASSERT_NEAR(alone[i], before[i] * eng::MixLimiter::kHeadroom, 8) << "sample " << i;
}

/*
 * Plain polynomial and sine curves, plus the name lookup that hands one out as a function pointer.
 */
#include "engine/Easing.h"

#include <cmath>

namespace eng::ease {

float linear(float t) { return t; }
float regularIn(float t) { return t * t; }
float regularOut(float t) { return -t * (t - 2.0f); }
// Two half parabolas meet at 0.5: t 0.25 gives 0.125, and 0.75 gives 0.875.
float regularInOut(float t) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t;
    t -= 1.0f;
    return -0.5f * (t * (t - 2.0f) - 1.0f);
}
float strongOut(float t) {
    const float u = t - 1.0f;
    return u * u * u * u * u + 1.0f;
}
// The formula ends at about 1.0005 for t = 1, so the clamp makes a tween land exactly on its
// target.
float elasticOut(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    constexpr float p = 0.3f;
    constexpr float s = p / 4.0f;  // amplitude 1: the quarter period puts the first peak right
    constexpr float twoPi = 6.28318530717959f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * twoPi / p) + 1.0f;
}
float hold(float t) { return t >= 1.0f ? 1.0f : 0.0f; }

}  // namespace eng::ease

namespace eng {

// Names are case-sensitive, and an empty one means linear.
EaseFn easeByName(std::string_view n) {
    if (n == "linear" || n.empty()) return ease::linear;
    if (n == "in") return ease::regularIn;
    if (n == "out") return ease::regularOut;
    if (n == "inout") return ease::regularInOut;
    if (n == "strongOut") return ease::strongOut;
    if (n == "elasticOut") return ease::elasticOut;
    if (n == "hold") return ease::hold;
    return nullptr;
}

}  // namespace eng

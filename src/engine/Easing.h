// Easing curves for tweens: pure functions of the normalised time t in [0, 1], registered by name so
// that data (the art's keyframes, scripts) can name one. The elastic ease-out has a period of 0.3 of
// the duration and overshoots before it settles, as a springy button press should.
#pragma once

#include <string_view>

namespace eng {

using EaseFn = float (*)(float);

namespace ease {
float linear(float t);
float regularIn(float t);     // quadratic
float regularOut(float t);    // quadratic
float regularInOut(float t);  // quadratic
float strongOut(float t);     // quintic
float elasticOut(float t);    // decaying sine, period 0.3
float hold(float t);          // 0 until the end
}  // namespace ease

// Returns nullptr for an unknown name.
EaseFn easeByName(std::string_view name);

}  // namespace eng

#include "engine/Random.h"

namespace eng {

double Random::next() {
    if (!queued_.empty()) {
        double v = queued_.front();
        queued_.pop_front();
        return v;
    }
    // 53 random bits give every representable double in [0, 1) with a step of 2^-53, never 1.
    return static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace eng

/*
 * Compares the easing curves with their formulas in double precision, checks the elastic one's
 * overshoot, and looks functions up by name, where an unknown name gives null.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Easing.h"

TEST(Easing, CurvesMatchTheirFormulas) {
    const double pi = 3.14159265358979;
    for (double t : {0.0, 0.1, 0.25, 0.5, 0.7, 0.9, 1.0}) {
        const float f = static_cast<float>(t);
        EXPECT_NEAR(eng::ease::regularIn(f), t * t, 1e-6) << t;
        EXPECT_NEAR(eng::ease::regularOut(f), 1 - (1 - t) * (1 - t), 1e-6) << t;
        EXPECT_NEAR(eng::ease::strongOut(f), 1 - std::pow(1 - t, 5), 1e-6) << t;
        // The end has to be pinned: at t = 1 the formula gives about 1.0005, outside the
        // tolerance. At t = 0 it already comes to 0.
        const double elastic = t == 0 ? 0 : t == 1 ? 1 : std::pow(2, -10 * t) * std::sin((t - 0.075) * 2 * pi / 0.3) + 1;
        EXPECT_NEAR(eng::ease::elasticOut(f), elastic, 1e-5) << t;
    }
}

TEST(Easing, ElasticOvershootsAndSettles) {
    float peak = 0;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, eng::ease::elasticOut(static_cast<float>(i) / 100));
    EXPECT_GT(peak, 1.2f);
    EXPECT_NEAR(eng::ease::elasticOut(0.95f), 1.0f, 0.01f);
}

TEST(Easing, NamesResolve) {
    EXPECT_EQ(eng::easeByName("out"), &eng::ease::regularOut);
    EXPECT_EQ(eng::easeByName("elasticOut"), &eng::ease::elasticOut);
    EXPECT_EQ(eng::easeByName("bogus"), nullptr);
}

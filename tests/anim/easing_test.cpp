/*
 * Checks the easing curves at hand-worked points, at both ends of their run and through their
 * lookup by name. The curves take elapsed time, start value, change and duration in that order, so
 * a run ends at start plus change.
 */
#include "engine/anim/Easing.h"

#include <gtest/gtest.h>

namespace {

using eng::Easing;

// c is the change and not the end value: InOutSine halfway through 300 with b = 100 and c = 50
// gives 100 + 50 / 2 = 125.
struct EaseCase {
    Easing easing;
    double t, b, c, d, expected;
};

// Hand-worked values: for the elastic curves the times are picked where the sine is 0, 1 or
// 1/2 (period 0.3 d, phase shift 0.075 d).
TEST(Easing, MidpointsMatchHandWorkedValues) {
    // InOutQuad at 3 of 4 is 16 * (1 - 2 * (1/4)^2) = 14. InElastic mirrors OutElastic, so its
    // value at 850 is 1 minus OutElastic at 150, which is -0.3536.
    const EaseCase cases[] = {
        {Easing::Linear, 1, 0, 10, 4, 2.5},
        {Easing::Linear, 2, 10, -4, 4, 8},
        {Easing::InQuad, 1, 0, 16, 4, 1},
        {Easing::OutQuad, 1, 0, 16, 4, 7},
        {Easing::InOutQuad, 1, 0, 16, 4, 2},
        {Easing::InOutQuad, 2, 0, 16, 4, 8},
        {Easing::InOutQuad, 3, 0, 16, 4, 14},
        {Easing::InOutSine, 1, 0, 2, 3, 0.5},
        {Easing::InOutSine, 150, 100, 50, 300, 125},
        {Easing::OutElastic, 75, 0, 1, 1000, 1},                   // sine 0
        {Easing::OutElastic, 150, 0, 1, 1000, 1.353553390593274},  // 1 + 2^-1.5
        {Easing::OutElastic, 500, 0, 1, 1000, 1.015625},           // 1 + 2^-5 / 2
        {Easing::OutElastic, 150, 0.1, 0.9, 1000, 0.1 + 0.9 * 1.353553390593274},
        {Easing::InElastic, 925, 0, 1, 1000, 0},
        {Easing::InElastic, 850, 0, 1, 1000, -0.353553390593274},
        {Easing::InElastic, 500, 0, 1, 1000, -0.015625},
    };
    for (const auto& k : cases)
        EXPECT_NEAR(eng::ease(k.easing, k.t, k.b, k.c, k.d), k.expected, 1e-9)
            << "easing " << int(k.easing) << " at t=" << k.t;
}

TEST(Easing, EveryCurveRunsFromStartToEnd) {
    for (Easing e : {Easing::Linear, Easing::InQuad, Easing::OutQuad, Easing::InOutQuad,
                     Easing::InOutSine, Easing::OutElastic, Easing::InElastic}) {
        // The change is negative, so the run falls from 5 to 5 - 3 = 2; a curve that took c for
        // the end value would give -3.
        EXPECT_NEAR(eng::ease(e, 0, 5, -3, 700), 5, 1e-9) << int(e);
        EXPECT_NEAR(eng::ease(e, 700, 5, -3, 700), 2, 1e-9) << int(e);
        // With no duration, time 0 is both start and end, and the end value wins.
        EXPECT_DOUBLE_EQ(eng::ease(e, 0, 5, -3, 0), 2) << int(e);  // no division by zero
    }
}

TEST(Easing, NamesMapToCurves) {
    const std::pair<const char*, Easing> names[] = {
        {"linear", Easing::Linear},       {"inQuad", Easing::InQuad},
        {"outQuad", Easing::OutQuad},     {"inOutQuad", Easing::InOutQuad},
        {"inOutSine", Easing::InOutSine}, {"outElastic", Easing::OutElastic},
        {"inElastic", Easing::InElastic},
    };
    for (const auto& [name, e] : names) EXPECT_EQ(eng::easingFromName(name), e) << name;
    // The lookup is exact: case and a trailing space count, and an unknown name gives an empty
    // optional.
    for (const char* bad : {"", "Linear", "outBounce", "inOutQuad "})
        EXPECT_FALSE(eng::easingFromName(bad).has_value()) << bad;
}

}  // namespace

/*
 * Checks the easing curves in three ways: every curve's end points, known values at chosen times,
 * and whether a curve stays between 0 and 1. Evaluate is a plain function of curve and time, so
 * the tests need no fixture and share no state.
 */
#include "engine/tween/easing.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::Ease;
using engine::Easing;

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on Unset being first, InOutBounce last and no gaps
    // between. A curve added after InOutBounce would not be covered.
    for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f) << e;
        // Times outside 0 to 1 are clamped to the ends, even for curves that overshoot in between.
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f) << e;
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 1.5f), 1.0f) << e;
    }
}

TEST(Easing, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Unset behaves as OutQuad: 1 - 0.5 * 0.5 = 0.75. InExpo at 0.5 is 2 to the power -5, or
    // 0.03125. The In curves mirror the Out ones, so InBounce is 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::Unset, 0.5f, 0.75f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutElastic, 0.15f, 1.35355339f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f)
            << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Easing, OvershootingCurvesLeaveTheUnitRangeAndTheOthersDoNot) {
    struct Case {
        Ease ease;
        bool overshoots;
    };
    const Case cases[] = {{Ease::OutBack, true},    {Ease::InBack, true},
                          {Ease::OutElastic, true}, {Ease::InOutElastic, true},
                          {Ease::OutQuad, false},   {Ease::OutBounce, false},
                          {Ease::InOutCirc, false}};
    for (const Case& c : cases) {
        float lo = 0, hi = 0;
        for (int i = 0; i <= 1000; ++i) {
            const float v = Easing::Evaluate(c.ease, static_cast<float>(i) / 1000.0f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        // Leaving on either side counts: InBack dips below 0 and OutBack rises above 1. The margin
        // keeps rounding errors from passing as overshoot.
        EXPECT_EQ(lo < -1e-4f || hi > 1.0f + 1e-4f, c.overshoots) << static_cast<int>(c.ease);
    }
}

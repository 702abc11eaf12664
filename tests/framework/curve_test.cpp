/*
 * Checks the built-in easing curves as looked up by enumeration value: their end points, some
 * midpoints, the single shared instance behind each value and the refusal of values outside the
 * enumeration.
 */
#include "framework/core/utility/built_in_curve.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/core/utility/curve.h"

using Loomkit::BuiltInCurve;
using Loomkit::EaseCurve;

TEST(BuiltInCurve, EveryCurveRunsFromZeroToOne) {
    // The loop relies on the enumeration running without gaps from 0 to EaseCurveCount - 1.
    for (int i = 0; i < Loomkit::EaseCurveCount; ++i) {
        const auto& curve = BuiltInCurve::GetCurve(static_cast<EaseCurve>(i));
        EXPECT_NEAR(curve.Evaluate(0), 0, 1e-6) << "curve " << i;
        EXPECT_NEAR(curve.Evaluate(1), 1, 1e-6) << "curve " << i;
        EXPECT_EQ(&curve, &BuiltInCurve::GetCurve(static_cast<EaseCurve>(i)))
            << "one instance of " << i;
    }
}

TEST(BuiltInCurve, MidpointsMatchTheirFormulas) {
    // InQuad gives 0.5^2 = 0.25, OutCubic 1 - 0.5^3 = 0.875 and InExpo 2^-5 = 0.03125. The Back
    // curves leave the range 0 to 1 on purpose, so results must not be clamped.
    const struct {
        EaseCurve curve;
        float x;
        float value;
    } cases[] = {
        {EaseCurve::InOutBack, 0.5f, 0.5f},      {EaseCurve::InOutSine, 0.5f, 0.5f},
        {EaseCurve::InQuad, 0.5f, 0.25f},        {EaseCurve::OutCubic, 0.5f, 0.875f},
        {EaseCurve::InBack, 0.5f, -0.0876975f},  {EaseCurve::OutBack, 0.5f, 1.0876975f},
        {EaseCurve::OutBounce, 0.5f, 0.765625f}, {EaseCurve::InExpo, 0.5f, 0.03125f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(BuiltInCurve::GetCurve(c.curve).Evaluate(c.x), c.value, 1e-5)
            << static_cast<int>(c.curve);
    EXPECT_EQ(&Loomkit::Curves::InOutSine::Singleton(),
              &BuiltInCurve::GetCurve(EaseCurve::InOutSine));
}

TEST(BuiltInCurve, RejectsValuesOutsideTheEnumeration) {
    EXPECT_THROW(BuiltInCurve::GetCurve(static_cast<EaseCurve>(31)), std::invalid_argument);
    EXPECT_THROW(BuiltInCurve::GetCurve(static_cast<EaseCurve>(-1)), std::invalid_argument);
}

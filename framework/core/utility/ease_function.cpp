/*
 * Computes the easing formulas, which map progress 0..1 to a value that starts at 0 and ends at 1.
 * Evaluate picks the formula with a switch, and the three bounce curves share OutBounce. The InOut
 * curves use one formula below 0.5 and another from there on, and both meet at 0.5. Input is not
 * clamped.
 */
#include "framework/core/utility/ease_function.h"

#include <cmath>
#include <numbers>

namespace Loomkit {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double c1 = 1.70158;
// Used by InOutBack as (c2 + 1) * a - c2, which is 1 at a = 1, so the first half ends at 0.5 for
// any c2.
constexpr double c2 = c1 * 1.525;
// One more than c1, so that InBack gives c3 - c1 = 1 at x = 1.
constexpr double c3 = c1 + 1;
// Sine period of 3 in units of 10 * x, so one swing takes 0.3 of the progress.
constexpr double c4 = 2 * kPi / 3;
// Sine period of 4.5 in units of 20 * x, so one swing takes 0.225 of the progress.
constexpr double c5 = 2 * kPi / 4.5;

double Pow2(double e) { return std::pow(2.0, e); }

}  // namespace

double EaseFunction::OutBounce(double x) {
    // n equals d * d, so the first parabola reaches exactly 1 at x = 1 / d.
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (x < 1 / d) return n * x * x;
    if (x < 2 / d) {
        // Each later arc is centred between its limits and lifted so that it meets 1 at both: at x
        // = 2 / d the shift leaves 0.5 / d, and 0.25 + 0.75 = 1. The low points rise from 0.75 to
        // 0.9375 and 0.984375.
        x -= 1.5 / d;
        return n * x * x + 0.75;
    }
    if (x < 2.5 / d) {
        x -= 2.25 / d;
        return n * x * x + 0.9375;
    }
    x -= 2.625 / d;
    return n * x * x + 0.984375;
}

double EaseFunction::Evaluate(EaseCurve curve, double x) {
    switch (curve) {
        case EaseCurve::Linear:
            return x;
        case EaseCurve::InSine:
            return 1 - std::cos(x * kPi / 2);
        case EaseCurve::OutSine:
            return std::sin(x * kPi / 2);
        case EaseCurve::InOutSine:
            return -(std::cos(kPi * x) - 1) / 2;
        case EaseCurve::InQuad:
            return x * x;
        case EaseCurve::OutQuad:
            return 1 - (1 - x) * (1 - x);
        case EaseCurve::InOutQuad:
            return x < 0.5 ? 2 * x * x : 1 - 2 * (1 - x) * (1 - x);
        case EaseCurve::InCubic:
            return x * x * x;
        case EaseCurve::OutCubic:
            // x - 1 is negative below 1 and an odd power keeps the sign, hence the plus; the even
            // powers of the Quart curves need a minus.
            return 1 + std::pow(x - 1, 3);
        case EaseCurve::InOutCubic:
            return x < 0.5 ? 4 * x * x * x : 1 + 4 * std::pow(x - 1, 3);
        case EaseCurve::InQuart:
            return std::pow(x, 4);
        case EaseCurve::OutQuart:
            return 1 - std::pow(x - 1, 4);
        case EaseCurve::InOutQuart:
            return x < 0.5 ? 8 * std::pow(x, 4) : 1 - 8 * std::pow(x - 1, 4);
        case EaseCurve::InQuint:
            return std::pow(x, 5);
        case EaseCurve::OutQuint:
            return 1 + std::pow(x - 1, 5);
        case EaseCurve::InOutQuint:
            return x < 0.5 ? 16 * std::pow(x, 5) : 1 + 16 * std::pow(x - 1, 5);
        case EaseCurve::InExpo:
            // The formula alone gives 2^-10, about 0.001, at x = 0, so the start is pinned to 0;
            // OutExpo pins its end for the same reason.
            return x == 0 ? 0 : Pow2(10 * x - 10);
        case EaseCurve::OutExpo:
            return x == 1 ? 1 : 1 - Pow2(-10 * x);
        case EaseCurve::InOutExpo:
            if (x == 0) return 0;
            if (x == 1) return 1;
            return x < 0.5 ? Pow2(20 * x - 10) / 2 : (2 - Pow2(10 - 20 * x)) / 2;
        case EaseCurve::InCirc:
            // Needs x within -1..1: at x = 1.5 the root is taken of -1.25 and the result is NaN.
            return 1 - std::sqrt(1 - x * x);
        case EaseCurve::OutCirc:
            return std::sqrt(1 - (x - 1) * (x - 1));
        case EaseCurve::InOutCirc:
            return x < 0.5 ? (1 - std::sqrt(1 - 4 * x * x)) / 2
                           : (std::sqrt(1 - 4 * (x - 1) * (x - 1)) + 1) / 2;
        case EaseCurve::InOutBack: {
            if (x < 0.5) {
                const double a = 2 * x;
                return a * a * ((c2 + 1) * a - c2) / 2;
            }
            // Runs from -1 to 0 over the second half: b = -1 gives (-1 + 2) / 2 = 0.5 and b = 0
            // gives 1.
            const double b = 2 * x - 2;
            return (b * b * ((c2 + 1) * b + c2) + 2) / 2;
        }
        case EaseCurve::InBack:
            return x * x * (c3 * x - c1);
        case EaseCurve::OutBack:
            return 1 + (x - 1) * (x - 1) * (c3 * (x - 1) + c1);
        case EaseCurve::InBounce:
            // OutBounce turned around in both axes, so the small bounces come first.
            return 1 - OutBounce(1 - x);
        case EaseCurve::OutBounce:
            return OutBounce(x);
        case EaseCurve::InOutBounce:
            return x < 0.5 ? (1 - OutBounce(1 - 2 * x)) / 2 : (1 + OutBounce(2 * x - 1)) / 2;
        case EaseCurve::InElastic:
            // The decaying power never reaches 0, so the ends of the elastic curves are returned
            // exactly.
            if (x == 0) return 0;
            if (x == 1) return 1;
            return -Pow2(10 * x - 10) * std::sin((10 * x - 10.75) * c4);
        case EaseCurve::OutElastic:
            if (x == 0) return 0;
            if (x == 1) return 1;
            return Pow2(-10 * x) * std::sin((10 * x - 0.75) * c4) + 1;
        case EaseCurve::InOutElastic:
            if (x == 0) return 0;
            if (x == 1) return 1;
            // At x = 0.5 the sine argument is -1.125 * c5, a quarter turn back, so the sine is -1
            // and both branches give 0.5.
            return x < 0.5 ? -Pow2(20 * x - 10) * std::sin((20 * x - 11.125) * c5) / 2
                           : Pow2(10 - 20 * x) * std::sin((20 * x - 11.125) * c5) / 2 + 1;
    }
    // Reached only by a value outside the enumeration, which then behaves as Linear.
    return x;
}

}  // namespace Loomkit

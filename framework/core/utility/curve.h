/*
 * Wraps each easing formula in its own class behind the ICurve interface. The curve is fixed by
 * the template argument, so an instance holds no data of its own and one per curve is enough.
 * Evaluate passes that argument on to EaseFunction, where the formulas are.
 */
#pragma once

#include "framework/core/utility/ease_curve.h"
#include "framework/core/utility/ease_function.h"
#include "framework/core/utility/i_curve.h"

namespace Loomkit {

// One easing curve with its single instance, made on first use.
template <EaseCurve Type>
class Curve final : public ICurve {
public:
    // A function-local static is initialised once, even when several threads make the first call,
    // and the same reference is returned each time.
    static const Curve& Singleton() {
        static const Curve instance;
        return instance;
    }

    // The formula is computed in double and only the result is narrowed to float. x is passed on
    // without clamping.
    float Evaluate(float x) const override {
        return static_cast<float>(EaseFunction::Evaluate(Type, x));
    }

private:
    // Private, so a new curve is default-constructed only inside Singleton().
    Curve() = default;
};

// The curves by name (Curves::InOutSine::Singleton()).
namespace Curves {
using Linear = Curve<EaseCurve::Linear>;
using InSine = Curve<EaseCurve::InSine>;
using OutSine = Curve<EaseCurve::OutSine>;
using InOutSine = Curve<EaseCurve::InOutSine>;
using InQuad = Curve<EaseCurve::InQuad>;
using OutQuad = Curve<EaseCurve::OutQuad>;
using InOutQuad = Curve<EaseCurve::InOutQuad>;
using InCubic = Curve<EaseCurve::InCubic>;
using OutCubic = Curve<EaseCurve::OutCubic>;
using InOutCubic = Curve<EaseCurve::InOutCubic>;
using InQuart = Curve<EaseCurve::InQuart>;
using OutQuart = Curve<EaseCurve::OutQuart>;
using InOutQuart = Curve<EaseCurve::InOutQuart>;
using InQuint = Curve<EaseCurve::InQuint>;
using OutQuint = Curve<EaseCurve::OutQuint>;
using InOutQuint = Curve<EaseCurve::InOutQuint>;
using InExpo = Curve<EaseCurve::InExpo>;
using OutExpo = Curve<EaseCurve::OutExpo>;
using InOutExpo = Curve<EaseCurve::InOutExpo>;
using InCirc = Curve<EaseCurve::InCirc>;
using OutCirc = Curve<EaseCurve::OutCirc>;
using InOutCirc = Curve<EaseCurve::InOutCirc>;
using InOutBack = Curve<EaseCurve::InOutBack>;
using InBack = Curve<EaseCurve::InBack>;
using OutBack = Curve<EaseCurve::OutBack>;
using InBounce = Curve<EaseCurve::InBounce>;
using OutBounce = Curve<EaseCurve::OutBounce>;
using InOutBounce = Curve<EaseCurve::InOutBounce>;
using InElastic = Curve<EaseCurve::InElastic>;
using OutElastic = Curve<EaseCurve::OutElastic>;
using InOutElastic = Curve<EaseCurve::InOutElastic>;
}  // namespace Curves

}  // namespace Loomkit

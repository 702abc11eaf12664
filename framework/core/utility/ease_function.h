#pragma once

#include "framework/core/utility/ease_curve.h"

namespace Loomkit {

// The easing formulas, one per EaseCurve value.
class EaseFunction {
public:
    static double Evaluate(EaseCurve curve, double x);

private:
    static double OutBounce(double x);
};

}  // namespace Loomkit

#pragma once

#include "framework/core/utility/ease_curve.h"
#include "framework/core/utility/i_curve.h"

namespace Loomkit {

class BuiltInCurve {
public:
    // The curve's single instance; a value outside the enumeration throws std::invalid_argument.
    static const ICurve& GetCurve(EaseCurve curveType);
};

}  // namespace Loomkit

/*
 * Maps a runtime EaseCurve value to its Curve instance through a table of functions built at
 * compile time.
 */
#include "framework/core/utility/built_in_curve.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/core/utility/curve.h"

namespace Loomkit {

namespace {

using Getter = const ICurve& (*)();

template <int... I>
constexpr std::array<Getter, sizeof...(I)> MakeGetters(std::integer_sequence<int, I...>) {
    return {[]() -> const ICurve& { return Curve<static_cast<EaseCurve>(I)>::Singleton(); }...};
}

constexpr auto kGetters = MakeGetters(std::make_integer_sequence<int, EaseCurveCount>{});

}  // namespace

const ICurve& BuiltInCurve::GetCurve(EaseCurve curveType) {
    const int index = static_cast<int>(curveType);
    if (index < 0 || index >= EaseCurveCount)
        throw std::invalid_argument("curveType " + std::to_string(index) +
                                    " is not an easing curve.");
    return kGetters[static_cast<std::size_t>(index)]();
}

}  // namespace Loomkit

/*
 * Turns a number into short text: ToString divides by 1000 until the value is below 1000, counts
 * the steps, and uses that count to pick the unit.
 */
#include "framework/core/utility/big_number.h"

#include <cmath>

#include "framework/core/base/loomkit_log.h"
#include "framework/core/utility/number_formatter.h"

namespace Loomkit {

namespace {

constexpr int kMaxUnitIndex = 310;

}  // namespace

std::string BigNumber::ToString() const {
    double value = num;
    int unitIndex = 0;
    // The cap ends the loop for infinity, which stays infinite however often it is divided.
    while (value >= 1000 && unitIndex < kMaxUnitIndex) {
        ++unitIndex;
        value /= 1000;
    }
    std::string out;
    std::string unit;
    AppendUnit(unit, unitIndex);
    // 1234567 becomes 1.234567 with "M" and two decimals, so 1.23; 123456 becomes 123.456 with "K"
    // and one decimal, so 123.5.
    const int decimals = !unit.empty() && value > 100 ? 1 : 2;
    NumberFormatter::AppendGeneral(out, RoundToEven(value, decimals));
    out += unit;
    return out;
}

std::string BigNumber::ToValue(bool /*needReturnForm*/) const { return ToString(); }

void BigNumber::AppendUnit(std::string& out, int unitIndex) {
    if (unitIndex < static_cast<int>(unitList.size())) {
        out += unitList[static_cast<std::size_t>(unitIndex)];
        return;
    }
    // Letter pairs count in base 26 after the fixed units: index 5 gives j = 0, "aa", and index 31
    // gives j = 26, "ba".
    const int j = unitIndex - static_cast<int>(unitList.size());
    const int first = j / 26;
    const int second = j % 26;
    if (first >= 26) {
        LoomkitLog::Error("数值超出范围");
        out += "aaa";
        return;
    }
    if (first < 0 || second < 0) {
        LoomkitLog::Error("发送错误");
        return;
    }
    out += unitList2[static_cast<std::size_t>(first)];
    out += unitList2[static_cast<std::size_t>(second)];
}

double BigNumber::RoundToEven(double value, int decimals) {
    const double power = decimals == 1 ? 10.0 : 100.0;
    const double scaled = value * power;
    // Doubles this large have no fractional part, so there is nothing to round.
    if (std::fabs(scaled) >= 1e16) return value;
    double rounded = std::round(scaled);
    // std::round sends ties away from zero, so exact halves are redone: 12.5 gives 2 * round(6.25)
    // = 12, while 13.5 gives 2 * round(6.75) = 14.
    if (std::fabs(scaled - std::trunc(scaled)) == 0.5) rounded = 2.0 * std::round(scaled / 2.0);
    return rounded / power;
}

}  // namespace Loomkit

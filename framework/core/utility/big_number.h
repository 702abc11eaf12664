#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Loomkit {

// An amount as players read it: scaled by thousands with a unit ("", "K", "M", "B", "T",
// then "aa", "ab", ... "az", "ba", ...) and rounded to one or two decimals, ties to even.
class BigNumber {
public:
    static constexpr std::array<std::string_view, 5> unitList = {"", "K", "M", "B", "T"};
    static constexpr std::array<std::string_view, 26> unitList2 = {
        "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
        "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};

    BigNumber() = default;
    BigNumber(double value) : num(value) {}

    std::string ToString() const;
    // Same text as ToString; the flag is kept for callers that pass it.
    std::string ToValue(bool needReturnForm = false) const;

    friend BigNumber operator+(BigNumber a, BigNumber b) { return BigNumber(a.num + b.num); }
    friend BigNumber operator-(BigNumber a, BigNumber b) { return BigNumber(a.num - b.num); }
    friend BigNumber operator*(BigNumber a, BigNumber b) { return BigNumber(a.num * b.num); }
    friend BigNumber operator/(BigNumber a, BigNumber b) { return BigNumber(a.num / b.num); }

    double num = 0;

private:
    static void AppendUnit(std::string& out, int unitIndex);
    static double RoundToEven(double value, int decimals);
};

}  // namespace Loomkit

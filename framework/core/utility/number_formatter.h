#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Loomkit {

// Number text with invariant en-US rules ("." decimal point, "," group separator), never
// touching the C or C++ locale. Understands the standard formats D, X, F, N, E, G, R, P
// (optionally followed by a precision 0..99) and custom formats built from 0 # . , % E0,
// quoted literals, backslash escapes and ';' sections. An empty format is general text.
// A format it cannot read throws LoomkitException "Format is invalid.".
class NumberFormatter {
public:
    static void AppendInteger(std::string& out, std::int64_t value, int typeSize,
                              std::string_view format);
    static void AppendUnsigned(std::string& out, std::uint64_t value, int typeSize,
                               std::string_view format);
    static void AppendDouble(std::string& out, double value, std::string_view format);
    static void AppendFloat(std::string& out, float value, std::string_view format);

    // Shortest text that reads back as the same double, the way general number text shows it.
    static void AppendGeneral(std::string& out, double value);

private:
    struct Number;
    struct Section;

    static void AppendIntegerMagnitude(std::string& out, bool negative, std::uint64_t magnitude,
                                       std::uint64_t bits, int typeSize, std::string_view format);
    static void AppendFloating(std::string& out, double value, std::string_view format,
                               bool isSingle);
    static bool ParseStandard(std::string_view format, char& letter, int& precision);
    static void AppendStandard(std::string& out, Number& number, char letter, int precision,
                               bool isInteger, int generalDigits);
    static void AppendCustom(std::string& out, Number& number, std::string_view format);
    static void AppendFixed(std::string& out, const Number& number, int decimals, bool groups);
    static void AppendGeneralDigits(std::string& out, const Number& number, int maxDigits,
                                    char exponentChar);
    static void AppendExponent(std::string& out, int exponent, char exponentChar, int minDigits,
                               bool plusSign);
    [[noreturn]] static void Invalid();
};

}  // namespace Loomkit

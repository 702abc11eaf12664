#include "framework/core/utility/number_formatter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "framework/core/base/loomkit_exception.h"

namespace Loomkit {

namespace {

constexpr int kMaxDigits = 480;
constexpr int kBufferSize = 512;
constexpr int kMaxPrecision = 99;
constexpr int kExtraDigits =
    20;  // digits beyond the rounding point, so that rounding sees the tail
constexpr int kDoubleDigits = 15;  // digits kept for custom formats and the general threshold
constexpr int kSingleDigits = 7;
constexpr int kUnlimited = std::numeric_limits<int>::max();

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsScientificMark(std::string_view f, std::size_t i) {
    if (i + 1 >= f.size()) return false;
    char next = f[i + 1];
    if (next == '0') return true;
    return (next == '+' || next == '-') && i + 2 < f.size() && f[i + 2] == '0';
}

std::size_t SkipQuoted(std::string_view f, std::size_t i) {
    char quote = f[i];
    ++i;
    while (i < f.size() && f[i] != quote) ++i;
    return i;
}

}  // namespace

struct NumberFormatter::Number {
    char digits[kMaxDigits + 1];  // filled by SetDigits before any read
    int count = 0;                // significant digits; 0 means the value is zero
    int scale = 0;                // value = 0.digits x 10^scale
    bool negative = false;

    bool IsZero() const { return count == 0; }
    char At(int i) const { return i >= 0 && i < count ? digits[i] : '0'; }

    void Trim() {
        while (count > 0 && digits[count - 1] == '0') --count;
        digits[count] = 0;
        if (count == 0) scale = 0;
    }

    void SetDigits(const char* text, int length, int scaleOfText) {
        int skip = 0;
        while (skip < length && text[skip] == '0') ++skip;
        count = std::min(length - skip, kMaxDigits);
        std::copy(text + skip, text + skip + count, digits);
        scale = scaleOfText - skip;
        Trim();
    }

    void FromInteger(std::uint64_t magnitude) {
        char buffer[32];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
        int length = static_cast<int>(result.ptr - buffer);
        SetDigits(buffer, length, length);
    }

    // "d.ddde+XX" as written by to_chars in scientific form.
    void FromScientific(const char* first, const char* last) {
        char plain[kBufferSize];
        int length = 0;
        const char* p = first;
        for (; p != last && *p != 'e'; ++p)
            if (*p != '.') plain[length++] = *p;
        int exponent = 0;
        if (p != last) {
            ++p;
            bool minus = *p == '-';
            if (*p == '+' || *p == '-') ++p;
            std::from_chars(p, last, exponent);
            if (minus) exponent = -exponent;
        }
        SetDigits(plain, length, exponent + 1);
    }

    // "ddd.ddd" as written by to_chars in fixed form.
    void FromFixed(const char* first, const char* last) {
        char plain[kBufferSize];
        int length = 0;
        int integerDigits = -1;
        for (const char* p = first; p != last; ++p) {
            if (*p == '.')
                integerDigits = length;
            else
                plain[length++] = *p;
        }
        SetDigits(plain, length, integerDigits < 0 ? length : integerDigits);
    }

    // Keeps the first `keep` digits, rounding half away from zero on the digits dropped.
    void Round(int keep) {
        if (keep >= count) return;
        if (keep < 0) {
            count = 0;
            Trim();
            return;
        }
        bool up = digits[keep] >= '5';
        count = keep;
        if (up) {
            int i = count - 1;
            while (i >= 0 && digits[i] == '9') --i;
            if (i < 0) {
                digits[0] = '1';
                count = 1;
                ++scale;
            } else {
                ++digits[i];
                count = i + 1;
            }
        }
        Trim();
    }
};

struct NumberFormatter::Section {
    std::string_view text;
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = kUnlimited;
    int lastDigit = 0;
    int scaleAdjust = 0;
    bool thousandSeps = false;
    bool scientific = false;

    explicit Section(std::string_view f) : text(f) {
        int thousandPos = -1;
        int thousandCount = 0;
        for (std::size_t i = 0; i < f.size(); ++i) {
            switch (f[i]) {
                case '#':
                    ++digitCount;
                    break;
                case '0':
                    if (firstDigit == kUnlimited) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    i = SkipQuoted(f, i);
                    break;
                case '\\':
                    ++i;
                    break;
                case 'E':
                case 'e':
                    if (IsScientificMark(f, i)) {
                        scientific = true;
                        ++i;
                        while (i + 1 < f.size() && f[i + 1] == '0') ++i;
                    }
                    break;
                default:
                    break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                thousandSeps = true;
        }
    }
};

void NumberFormatter::Invalid() { throw LoomkitException("Format is invalid."); }

void NumberFormatter::AppendInteger(std::string& out, std::int64_t value, int typeSize,
                                    std::string_view format) {
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    AppendIntegerMagnitude(out, value < 0, magnitude, static_cast<std::uint64_t>(value), typeSize,
                           format);
}

void NumberFormatter::AppendUnsigned(std::string& out, std::uint64_t value, int typeSize,
                                     std::string_view format) {
    AppendIntegerMagnitude(out, false, value, value, typeSize, format);
}

void NumberFormatter::AppendDouble(std::string& out, double value, std::string_view format) {
    AppendFloating(out, value, format, false);
}

void NumberFormatter::AppendFloat(std::string& out, float value, std::string_view format) {
    AppendFloating(out, value, format, true);
}

void NumberFormatter::AppendGeneral(std::string& out, double value) {
    AppendFloating(out, value, {}, false);
}

bool NumberFormatter::ParseStandard(std::string_view format, char& letter, int& precision) {
    if (format.empty() || format.size() > 3) return false;
    char first = format[0];
    if (!((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z'))) return false;
    precision = -1;
    if (format.size() > 1) {
        int value = 0;
        for (char c : format.substr(1)) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        precision = value;
    }
    letter = first;
    return true;
}

void NumberFormatter::AppendIntegerMagnitude(std::string& out, bool negative,
                                             std::uint64_t magnitude, std::uint64_t bits,
                                             int typeSize, std::string_view format) {
    // Plain integer text, and the zero-padding formats ("00"), written directly.
    if (format.find_first_not_of('0') == std::string_view::npos) {
        char buffer[24];
        if (negative && magnitude != 0) out += '-';
        auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
        const std::size_t length = static_cast<std::size_t>(result.ptr - buffer);
        if (format.size() > length) out.append(format.size() - length, '0');
        out.append(buffer, length);
        return;
    }
    Number number;
    number.FromInteger(magnitude);
    number.negative = negative;
    char letter = 0;
    int precision = -1;
    if (!ParseStandard(format, letter, precision)) {
        AppendCustom(out, number, format);
        return;
    }
    if (Upper(letter) == 'X') {
        if (typeSize > 0 && typeSize < 8) bits &= (std::uint64_t{1} << (typeSize * 8)) - 1;
        char buffer[32];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
        int length = static_cast<int>(result.ptr - buffer);
        for (int i = length; i < precision; ++i) out += '0';
        for (int i = 0; i < length; ++i) out += letter == 'X' ? Upper(buffer[i]) : buffer[i];
        return;
    }
    if (Upper(letter) == 'R') Invalid();
    AppendStandard(out, number, letter, precision, true, 0);
}

void NumberFormatter::AppendFloating(std::string& out, double value, std::string_view format,
                                     bool isSingle) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    char buffer[kBufferSize];
    Number number;
    const double magnitude = std::fabs(value);
    auto scientific = [&](int significant) {
        std::to_chars_result r =
            isSingle ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(magnitude),
                                     std::chars_format::scientific, significant - 1)
                     : std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                     std::chars_format::scientific, significant - 1);
        number.FromScientific(buffer, r.ptr);
    };
    auto shortest = [&] {
        std::to_chars_result r =
            isSingle ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(magnitude),
                                     std::chars_format::scientific)
                     : std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                     std::chars_format::scientific);
        number.FromScientific(buffer, r.ptr);
    };
    auto fixed = [&](int decimals) {
        auto r = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed,
                               decimals);
        number.FromFixed(buffer, r.ptr);
    };
    const int generalDigits = isSingle ? kSingleDigits : kDoubleDigits;

    char letter = 'G';
    int precision = -1;
    bool standard = format.empty() || ParseStandard(format, letter, precision);
    if (!standard) {
        scientific(generalDigits);
        number.negative = value < 0;
        AppendCustom(out, number, format);
        return;
    }
    if (precision > kMaxPrecision) Invalid();
    switch (Upper(letter)) {
        case 'R':
            precision = -1;
            [[fallthrough]];
        case 'G':
            if (precision > 0)
                scientific(precision);
            else
                shortest();
            number.negative = value < 0;
            AppendStandard(out, number, 'G', precision, false,
                           std::max(number.count, generalDigits));
            return;
        case 'E':
            scientific((precision < 0 ? 6 : precision) + 1 + kExtraDigits);
            break;
        case 'F':
        case 'N':
            fixed((precision < 0 ? 2 : precision) + kExtraDigits);
            break;
        case 'P':
            fixed((precision < 0 ? 2 : precision) + 2 + kExtraDigits);
            break;
        default:
            Invalid();
    }
    number.negative = value < 0;
    AppendStandard(out, number, letter, precision, false, 0);
}

void NumberFormatter::AppendStandard(std::string& out, Number& number, char letter, int precision,
                                     bool isInteger, int generalDigits) {
    auto sign = [&] {
        if (number.negative && !number.IsZero()) out += '-';
    };
    if (precision > kMaxPrecision) Invalid();
    switch (Upper(letter)) {
        case 'D': {
            if (!isInteger) Invalid();
            sign();
            int width = number.IsZero() ? 1 : number.scale;
            for (int i = width; i < precision; ++i) out += '0';
            for (int i = 0; i < width; ++i) out += number.At(i);
            return;
        }
        case 'F':
        case 'N': {
            int decimals = precision < 0 ? 2 : precision;
            number.Round(number.scale + decimals);
            sign();
            AppendFixed(out, number, decimals, Upper(letter) == 'N');
            return;
        }
        case 'P': {
            int decimals = precision < 0 ? 2 : precision;
            if (!number.IsZero()) number.scale += 2;
            number.Round(number.scale + decimals);
            sign();
            AppendFixed(out, number, decimals, true);
            out += '%';
            return;
        }
        case 'E': {
            int decimals = precision < 0 ? 6 : precision;
            number.Round(decimals + 1);
            sign();
            out += number.At(0);
            if (decimals > 0) out += '.';
            for (int i = 1; i <= decimals; ++i) out += number.At(i);
            AppendExponent(out, number.IsZero() ? 0 : number.scale - 1, letter, 3, true);
            return;
        }
        case 'G': {
            if (precision > 0) number.Round(precision);
            int maxDigits =
                precision > 0 ? precision : (generalDigits > 0 ? generalDigits : kUnlimited);
            sign();
            AppendGeneralDigits(out, number, maxDigits, letter == 'g' ? 'e' : 'E');
            return;
        }
        default:
            Invalid();
    }
}

void NumberFormatter::AppendFixed(std::string& out, const Number& number, int decimals,
                                  bool groups) {
    if (number.scale <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < number.scale; ++i) {
            out += number.At(i);
            int left = number.scale - 1 - i;
            if (groups && left > 0 && left % 3 == 0) out += ',';
        }
    }
    if (decimals > 0) out += '.';
    for (int k = 0; k < decimals; ++k) out += number.At(number.scale + k);
}

void NumberFormatter::AppendGeneralDigits(std::string& out, const Number& number, int maxDigits,
                                          char exponentChar) {
    if (number.IsZero()) {
        out += '0';
        return;
    }
    const int scale = number.scale;
    if (scale > maxDigits || scale < -3) {
        out += number.digits[0];
        if (number.count > 1) {
            out += '.';
            out.append(number.digits + 1, number.count - 1);
        }
        AppendExponent(out, scale - 1, exponentChar, 2, true);
    } else if (scale <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-scale), '0');
        out.append(number.digits, number.count);
    } else {
        for (int i = 0; i < scale; ++i) out += number.At(i);
        if (number.count > scale) {
            out += '.';
            out.append(number.digits + scale, number.count - scale);
        }
    }
}

void NumberFormatter::AppendExponent(std::string& out, int exponent, char exponentChar,
                                     int minDigits, bool plusSign) {
    out += exponentChar;
    if (exponent < 0) {
        out += '-';
        exponent = -exponent;
    } else if (plusSign) {
        out += '+';
    }
    char buffer[16];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, exponent);
    int length = static_cast<int>(r.ptr - buffer);
    for (int i = length; i < minDigits; ++i) out += '0';
    out.append(buffer, length);
}

void NumberFormatter::AppendCustom(std::string& out, Number& number, std::string_view format) {
    std::string_view sections[3];
    int sectionCount = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size() && sectionCount < 2; ++i) {
        char c = format[i];
        if (c == '\'' || c == '"')
            i = SkipQuoted(format, i);
        else if (c == '\\')
            ++i;
        else if (c == ';') {
            sections[sectionCount++] = format.substr(start, i - start);
            start = i + 1;
        }
    }
    sections[sectionCount++] = format.substr(std::min(start, format.size()));
    auto pick = [&](int index) {
        return index < sectionCount && !sections[index].empty() ? index : 0;
    };

    int chosen = pick(number.IsZero() ? 2 : number.negative ? 1 : 0);
    Section section(sections[chosen]);
    if (!number.IsZero()) {
        if (!section.scientific) number.scale += section.scaleAdjust;
        number.Round(section.scientific ? section.digitCount
                                        : number.scale + section.digitCount - section.decimalPos);
        if (number.IsZero() && pick(2) != chosen) {
            chosen = pick(2);
            section = Section(sections[chosen]);
        }
    }

    if (number.negative && !number.IsZero() && chosen == 0) out += '-';
    const std::string_view f = section.text;
    const int decimalPos = section.decimalPos;
    const int firstDigit = section.firstDigit < decimalPos ? decimalPos - section.firstDigit : 0;
    const int lastDigit = section.lastDigit > decimalPos ? decimalPos - section.lastDigit : 0;
    int digPos = section.scientific ? decimalPos : std::max(number.scale, decimalPos);
    int adjust = section.scientific ? 0 : number.scale - decimalPos;
    int d = 0;
    bool decimalWritten = false;
    auto separator = [&] {
        if (section.thousandSeps && digPos > 1 && digPos % 3 == 1) out += ',';
    };

    for (std::size_t i = 0; i < f.size(); ++i) {
        char ch = f[i];
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                out += d < number.count ? number.digits[d++] : '0';
                separator();
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char c = 0;
                if (adjust < 0) {
                    ++adjust;
                    c = digPos <= firstDigit ? '0' : 0;
                } else {
                    c = d < number.count ? number.digits[d++] : (digPos > lastDigit ? '0' : 0);
                }
                if (c) {
                    out += c;
                    separator();
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                if (lastDigit < 0 || (decimalPos < section.digitCount && d < number.count)) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case ',':
                break;
            case '\'':
            case '"': {
                std::size_t end = SkipQuoted(f, i);
                out.append(f.substr(i + 1, std::min(end, f.size()) - i - 1));
                i = end;
                break;
            }
            case '\\':
                if (i + 1 < f.size()) out += f[++i];
                break;
            case 'E':
            case 'e':
                if (section.scientific && IsScientificMark(f, i)) {
                    bool plus = f[i + 1] == '+';
                    if (f[i + 1] == '+' || f[i + 1] == '-') ++i;
                    int zeros = 0;
                    while (i + 1 < f.size() && f[i + 1] == '0') {
                        ++zeros;
                        ++i;
                    }
                    AppendExponent(out, number.IsZero() ? 0 : number.scale - decimalPos, ch, zeros,
                                   plus);
                } else {
                    out += ch;
                }
                break;
            default:
                out += ch;
                break;
        }
    }
}

}  // namespace Loomkit

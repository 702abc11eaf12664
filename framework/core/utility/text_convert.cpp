#include "framework/core/utility/text_convert.h"

#include <cmath>
#include <limits>

#include "framework/core/utility/number_formatter.h"

namespace Loomkit {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        const char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

}  // namespace

void TextConvert::AppendFloat(std::string& out, float value) {
    NumberFormatter::AppendFloat(out, value, {});
}

void TextConvert::AppendDouble(std::string& out, double value) {
    NumberFormatter::AppendGeneral(out, value);
}

std::string_view TextConvert::Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool TextConvert::ParseBool(std::string_view text, bool& out) {
    if (EqualsIgnoreCase(text, "True")) {
        out = true;
        return true;
    }
    if (EqualsIgnoreCase(text, "False")) {
        out = false;
        return true;
    }
    return false;
}

bool TextConvert::ParseDouble(std::string_view text, double& out) {
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body == "Infinity" || body == "\u221E") {
        out = negative ? -std::numeric_limits<double>::infinity()
                       : std::numeric_limits<double>::infinity();
        return true;
    }
    if (body == "NaN") {
        out = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    // Only digits, ".", and an exponent: from_chars alone would also take "inf", "nan" and hex.
    if (body.empty() || !((body.front() >= '0' && body.front() <= '9') || body.front() == '.'))
        return false;
    double value = 0;
    const auto result = std::from_chars(body.data(), body.data() + body.size(), value);
    if (result.ec != std::errc() || result.ptr != body.data() + body.size()) return false;
    out = negative ? -value : value;
    return true;
}

}  // namespace Loomkit

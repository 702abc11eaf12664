#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "framework/core/utility/enum_text.h"
#include "framework/core/utility/enum_traits.h"

namespace Loomkit {

template <class T>
concept TextConvertible = std::is_same_v<T, bool> || std::is_same_v<T, std::string> ||
    std::is_arithmetic_v<T> || NamedEnum<T>;

// The one text form of plain values used by saved values, tables and logs: bool as
// "True"/"False", integers in decimal, floating point as the shortest text that reads back
// to the same value with "." as the decimal point (never the process locale), enumerations
// by member name. TryParse accepts what ToText writes (plus surrounding blanks, a leading
// "+" and either letter case for bool) and leaves `out` untouched when the text does not fit.
class TextConvert {
public:
    template <TextConvertible T>
    static std::string ToText(const T& value) {
        std::string text;
        AppendText(text, value);
        return text;
    }

    template <TextConvertible T>
    static void AppendText(std::string& out, const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            out += value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, std::string>) {
            out += value;
        } else if constexpr (NamedEnum<T>) {
            out += EnumText::Name(value);
        } else if constexpr (std::is_same_v<T, float>) {
            AppendFloat(out, value);
        } else if constexpr (std::is_floating_point_v<T>) {
            AppendDouble(out, static_cast<double>(value));
        } else {
            char buffer[24];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
            out.append(buffer, result.ptr);
        }
    }

    template <TextConvertible T>
    static bool TryParse(std::string_view text, T& out) {
        if constexpr (std::is_same_v<T, std::string>) {
            out.assign(text);
            return true;
        } else if constexpr (NamedEnum<T>) {
            const auto value = EnumText::Parse<T>(text);
            if (value) out = *value;
            return value.has_value();
        } else if constexpr (std::is_same_v<T, bool>) {
            return ParseBool(Trim(text), out);
        } else if constexpr (std::is_floating_point_v<T>) {
            double value = 0;
            if (!ParseDouble(Trim(text), value)) return false;
            out = static_cast<T>(value);
            return true;
        } else {
            return ParseInteger(Trim(text), out);
        }
    }

private:
    static void AppendFloat(std::string& out, float value);
    static void AppendDouble(std::string& out, double value);
    static std::string_view Trim(std::string_view text);
    static bool ParseBool(std::string_view text, bool& out);
    static bool ParseDouble(std::string_view text, double& out);

    template <class T>
    static bool ParseInteger(std::string_view text, T& out) {
        if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
        T value{};
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty())
            return false;
        out = value;
        return true;
    }
};

}  // namespace Loomkit

/*
 * Chooses at compile time how a value of T becomes text; TypedVariable builds its ToString on it.
 * Of picks the form from T, and the numeric cases go on to Number.
 */
#pragma once

#include <any>
#include <charconv>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <system_error>
#include <type_traits>

#include "framework/core/base/type.h"

namespace Loomkit {

// Text form of a held value. Numbers always use "." as the decimal point, whatever the
// process locale says; values without a text form show their class name.
class VariableText {
public:
    // The order of the tests matters: bool, char16_t and the 8-bit types are arithmetic too, so
    // they must come before the general arithmetic case.
    template <class T>
    static std::string Of(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<T, char16_t>) {
            // The code unit is printed as a number, not a character: u'A' gives 65.
            return Number(static_cast<std::uint32_t>(value));
        } else if constexpr (std::is_same_v<T, std::int8_t> || std::is_same_v<T, std::uint8_t>) {
            return Number(static_cast<int>(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            return Number(value);
        } else if constexpr (std::is_pointer_v<T>) {
            // The name comes from the pointer's declared type, so a base pointer to a derived
            // object shows the base class.
            return value == nullptr ? "<Null>" : Type::Of<std::remove_pointer_t<T>>().FullName();
        } else if constexpr (std::is_same_v<T, std::any>) {
            // The name comes from std::type_info and varies between compilers, so it suits
            // display, not storage or comparison.
            return value.has_value() ? std::string(value.type().name()) : std::string("<Null>");
        } else if constexpr (std::is_same_v<T, std::chrono::system_clock::time_point>) {
            return DateTime(value);
        } else if constexpr (requires {
                                 { value.ToString() } -> std::convertible_to<std::string>;
                             }) {
            return value.ToString();
        } else {
            return Type::Of<T>().FullName();
        }
    }

    template <class T>
    static std::string Number(T value) {
        char buffer[64];
        // to_chars ignores the locale and writes no terminator, so the string is built from the
        // range up to result.ptr. If the text did not fit, the result would be empty.
        const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
        return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
    }

    // "yyyy-MM-dd HH:mm:ss" in UTC.
    static std::string DateTime(std::chrono::system_clock::time_point value);
};

}  // namespace Loomkit

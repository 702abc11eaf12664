#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/core/utility/enum_traits.h"

namespace Loomkit {

// Member names of enumerations that have an EnumTraits name table.
class EnumText {
public:
    // The member's name; a value without a member shows its number.
    template <NamedEnum T>
    static std::string Name(T value) {
        for (const auto& entry : EnumTraits<T>::Names) {
            if (entry.first == value) return std::string(entry.second);
        }
        return std::to_string(
            static_cast<long long>(static_cast<std::underlying_type_t<T>>(value)));
    }

    // The member's name without a copy; empty for a value without a member.
    template <NamedEnum T>
    static std::string_view NameView(T value) {
        for (const auto& entry : EnumTraits<T>::Names) {
            if (entry.first == value) return entry.second;
        }
        return {};
    }

    // True when `name` is exactly the name of a member.
    template <NamedEnum T>
    static bool IsDefined(std::string_view name) {
        return Parse<T>(name).has_value();
    }

    // The member called `name` (names are case-sensitive), or nothing.
    template <NamedEnum T>
    static std::optional<T> Parse(std::string_view name) {
        for (const auto& entry : EnumTraits<T>::Names) {
            if (entry.second == name) return entry.first;
        }
        return std::nullopt;
    }

    template <NamedEnum T>
    static constexpr std::size_t Count() {
        return std::size(EnumTraits<T>::Names);
    }
};

}  // namespace Loomkit

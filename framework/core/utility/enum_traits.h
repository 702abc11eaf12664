#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Loomkit {

// The names of an enumeration's members. Specialise once per enumeration, next to it:
//
//   template <> struct Loomkit::EnumTraits<GoodType> {
//       static constexpr std::pair<GoodType, std::string_view> Names[] = {
//           {GoodType::Gold, "Gold"}, {GoodType::Diamond, "Diamond"}};
//   };
//
// EnumText reads the table; enumerations without one have no names.
template <class T>
struct EnumTraits;

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires {
    { EnumTraits<T>::Names[0].first } -> std::convertible_to<T>;
    { EnumTraits<T>::Names[0].second } -> std::convertible_to<std::string_view>;
};

}  // namespace Loomkit

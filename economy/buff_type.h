/*
 * Numbers the timed boosts and pairs each number with its text for the enum utilities. A new boost
 * needs an entry in the enum, in the pairs below and in the table of BuffTypeName.
 */
#pragma once

#include <string_view>
#include <utility>

#include "framework/core/utility/enum_traits.h"

namespace GameBuff {

// Timed boosts. The names are part of the saved keys ("Buff_Speed").
enum class BuffType {
    Init = 0,
    NoAD = 1,
    Boost = 2,
    BigBoost = 3,
    Speed = 4,
    Auto = 5,
    Add = 6,
    Capacity = 7,
};

}  // namespace GameBuff

// Changing a text here would change the key a buff is saved under, so a time stored under the old
// key would no longer be found.
template <>
struct Loomkit::EnumTraits<GameBuff::BuffType> {
    static constexpr std::pair<GameBuff::BuffType, std::string_view> Names[] = {
        {GameBuff::BuffType::Init, "Init"},   {GameBuff::BuffType::NoAD, "NoAD"},
        {GameBuff::BuffType::Boost, "Boost"}, {GameBuff::BuffType::BigBoost, "BigBoost"},
        {GameBuff::BuffType::Speed, "Speed"}, {GameBuff::BuffType::Auto, "Auto"},
        {GameBuff::BuffType::Add, "Add"},     {GameBuff::BuffType::Capacity, "Capacity"},
    };
};

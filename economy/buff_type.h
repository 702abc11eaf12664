#pragma once

#include <string>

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

// A value outside the list reads as its number.
std::string BuffTypeName(BuffType type);

}  // namespace GameBuff

/*
 * Turns a buff type into text by using its number as an index into a name table, whose order must
 * therefore match the enum. Number 4 gives "Speed"; a number outside 0 to 7, such as 9, gives its
 * digits, "9".
 */
#include "economy/buff_type.h"

#include <array>
#include <string_view>

namespace GameBuff {

std::string BuffTypeName(BuffType type) {
    static constexpr std::array<std::string_view, 8> names{"Init",  "NoAD", "Boost", "BigBoost",
                                                           "Speed", "Auto", "Add",   "Capacity"};
    const auto index = static_cast<int>(type);
    if (index >= 0 && index < static_cast<int>(names.size())) return std::string(names[static_cast<std::size_t>(index)]);
    return std::to_string(index);
}

}  // namespace GameBuff

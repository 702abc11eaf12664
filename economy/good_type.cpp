/*
 * Turns a good type into its name by using the enum value as an index, so the array must keep the
 * enum's order. Values outside it become their number: 14 gives "14".
 */
#include "economy/good_type.h"

#include <array>
#include <string_view>

std::string GoodTypeName(GoodType type) {
    static constexpr std::array<std::string_view, 14> names{
        "None",      "Gold",    "Diamond", "SortBox",  "ChooseSuitableBox", "SortItem",    "ChooseThreeBox",
        "RemoveBox", "MoveBox", "Stamina", "NoAdTick", "SmallDressBox",     "BigDressBox", "Exp"};
    const auto index = static_cast<int>(type);
    if (index >= 0 && index < static_cast<int>(names.size())) return std::string(names[static_cast<std::size_t>(index)]);
    return std::to_string(index);
}

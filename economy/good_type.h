#pragma once

#include <string_view>
#include <utility>

#include "framework/core/utility/enum_traits.h"

// Kinds of goods. The salon pays in Gold; NoAdTick exists only when the entry asks for it;
// the rest belong to other game modes but keep their numbers and names, which saved keys use.
enum class GoodType {
    None = 0,
    Gold = 1,
    Diamond = 2,
    SortBox = 3,
    ChooseSuitableBox = 4,
    SortItem = 5,
    ChooseThreeBox = 6,
    RemoveBox = 7,
    MoveBox = 8,
    Stamina = 9,
    NoAdTick = 10,
    SmallDressBox = 11,
    BigDressBox = 12,
    Exp = 13,
};

template <>
struct Loomkit::EnumTraits<GoodType> {
    static constexpr std::pair<GoodType, std::string_view> Names[] = {
        {GoodType::None, "None"},
        {GoodType::Gold, "Gold"},
        {GoodType::Diamond, "Diamond"},
        {GoodType::SortBox, "SortBox"},
        {GoodType::ChooseSuitableBox, "ChooseSuitableBox"},
        {GoodType::SortItem, "SortItem"},
        {GoodType::ChooseThreeBox, "ChooseThreeBox"},
        {GoodType::RemoveBox, "RemoveBox"},
        {GoodType::MoveBox, "MoveBox"},
        {GoodType::Stamina, "Stamina"},
        {GoodType::NoAdTick, "NoAdTick"},
        {GoodType::SmallDressBox, "SmallDressBox"},
        {GoodType::BigDressBox, "BigDressBox"},
        {GoodType::Exp, "Exp"},
    };
};

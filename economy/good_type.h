#pragma once

#include <string>

// Kinds of goods. The salon pays in Gold; NoAdTick exists only when the entry asks for it;
// the rest belong to other game modes but keep their numbers, which saved keys rely on.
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

// The kind's name as saved keys and messages spell it; a value outside the list reads as its number.
std::string GoodTypeName(GoodType type);

#pragma once

#include <string_view>
#include <utility>

#include "framework/core/utility/enum_traits.h"

// Kinds of reward in reward rows, numbered 0 to 23. The salon pays only Gold; the other
// numbers belong to other game modes and have no names here.
enum class RewardType {
    None = 0,
    Gold = 1,
};

template <>
struct Loomkit::EnumTraits<RewardType> {
    static constexpr int MaxValue = 23;
    static constexpr std::pair<RewardType, std::string_view> Names[] = {{RewardType::None, "None"},
                                                                        {RewardType::Gold, "Gold"}};
};

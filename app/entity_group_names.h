#pragma once

#include <array>
#include <string_view>

// The entity groups of the salon, each named after its entity logic class, in the order they
// are created at preload and hidden when a world change clears the scene.
class EntityGroupNames {
public:
    static constexpr std::array<std::string_view, 11> All = {
        "EffectEntity",  "CoinComponent",  "WorldEntity",         "ClientCharacterEntity",
        "CustomEntity",  "MoneyEntity",    "HireCharacterEntity", "SharmpooEntity",
        "GuideUIEntity", "AdRewardEntity", "GuideWalkEntity"};
};

#pragma once

#include <string_view>
#include <utility>

#include "framework/core/utility/enum_traits.h"

// What a task on the world's task board asks for.
enum class MissionType {
    None = 0,
    PlayWork = 1,     // do the station's work
    GetSharmpoo = 2,  // bring shampoo
};

template <>
struct Loomkit::EnumTraits<MissionType> {
    static constexpr std::pair<MissionType, std::string_view> Names[] = {
        {MissionType::None, "None"},
        {MissionType::PlayWork, "PlayWork"},
        {MissionType::GetSharmpoo, "GetSharmpoo"}};
};

#pragma once

#include <string_view>
#include <utility>

#include "framework/core/utility/enum_traits.h"

// State of a task: posted, taken by a worker, then failed or done.
enum class MissionProgress {
    Init = 0,
    Playing = 1,
    Fail = 2,
    Success = 3,
};

template <>
struct Loomkit::EnumTraits<MissionProgress> {
    static constexpr std::pair<MissionProgress, std::string_view> Names[] = {
        {MissionProgress::Init, "Init"},
        {MissionProgress::Playing, "Playing"},
        {MissionProgress::Fail, "Fail"},
        {MissionProgress::Success, "Success"}};
};

#pragma once

#include <string_view>
#include <utility>

#include "framework/core/utility/enum_traits.h"

// Progress of a guide event: waiting for its prerequisite, started, finished. Saved by name.
enum class GameEventProgress {
    Init = 0,
    Start = 1,
    Finish = 2,
};

template <>
struct Loomkit::EnumTraits<GameEventProgress> {
    static constexpr std::pair<GameEventProgress, std::string_view> Names[] = {
        {GameEventProgress::Init, "Init"},
        {GameEventProgress::Start, "Start"},
        {GameEventProgress::Finish, "Finish"}};
};

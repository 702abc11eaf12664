/*
 * Defines the states of a data module and, through EnumTraits, the text for each.
 */
#pragma once

#include <string_view>
#include <utility>

#include "framework/core/utility/enum_traits.h"

namespace Loomkit {

enum class DataStatus { None = 0, Inited = 1, Preloaded = 2, Loaded = 3, Unloaded = 4 };

template <>
struct EnumTraits<DataStatus> {
    // A new enumerator needs its own pair here, since nothing derives the names from the enum.
    static constexpr std::pair<DataStatus, std::string_view> Names[] = {
        {DataStatus::None, "None"},
        {DataStatus::Inited, "Inited"},
        {DataStatus::Preloaded, "Preloaded"},
        {DataStatus::Loaded, "Loaded"},
        {DataStatus::Unloaded, "Unloaded"}};
};

}  // namespace Loomkit

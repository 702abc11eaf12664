/*
 * Ranks log severities from lowest to highest, one byte each.
 */
#pragma once

#include <cstdint>

namespace Loomkit {

enum class LoomkitLogLevel : std::uint8_t {
    Debug = 0,
    Info = 1,
    Warning = 2,
    Error = 3,
    Fatal = 4,
};

}  // namespace Loomkit

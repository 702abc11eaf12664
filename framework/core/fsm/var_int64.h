/*
 * Holds a signed 64-bit integer, for values beyond the 32-bit range.
 */
#pragma once

#include <cstdint>

#include "framework/core/fsm/pooled_variable.h"

namespace Loomkit {

class VarInt64 final : public PooledVariable<VarInt64, std::int64_t> {};

}  // namespace Loomkit

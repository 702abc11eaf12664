/*
 * Holds a signed 32-bit integer, from -2147483648 to 2147483647.
 */
#pragma once

#include <cstdint>

#include "framework/core/fsm/pooled_variable.h"

namespace Loomkit {

class VarInt32 final : public PooledVariable<VarInt32, std::int32_t> {};

}  // namespace Loomkit

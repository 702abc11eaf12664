/*
 * Holds an unsigned 32-bit integer, from 0 to 4294967295.
 */
#pragma once

#include <cstdint>

#include "framework/core/fsm/pooled_variable.h"

namespace Loomkit {

class VarUInt32 final : public PooledVariable<VarUInt32, std::uint32_t> {};

}  // namespace Loomkit

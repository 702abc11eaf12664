/*
 * Holds an unsigned 16-bit integer, from 0 to 65535.
 */
#pragma once

#include <cstdint>

#include "framework/core/fsm/pooled_variable.h"

namespace Loomkit {

class VarUInt16 final : public PooledVariable<VarUInt16, std::uint16_t> {};

}  // namespace Loomkit

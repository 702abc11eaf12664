/*
 * Holds an unsigned 8-bit value, 0 to 255, shown as a number.
 */
#pragma once

#include <cstdint>

#include "framework/core/fsm/pooled_variable.h"

namespace Loomkit {

class VarByte final : public PooledVariable<VarByte, std::uint8_t> {};

}  // namespace Loomkit

/*
 * Holds a signed 8-bit value, -128 to 127, shown as a number.
 */
#pragma once

#include <cstdint>

#include "framework/core/fsm/pooled_variable.h"

namespace Loomkit {

class VarSByte final : public PooledVariable<VarSByte, std::int8_t> {};

}  // namespace Loomkit

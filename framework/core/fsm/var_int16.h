/*
 * Holds a signed 16-bit integer, from -32768 to 32767.
 */
#pragma once

#include <cstdint>

#include "framework/core/fsm/pooled_variable.h"

namespace Loomkit {

class VarInt16 final : public PooledVariable<VarInt16, std::int16_t> {};

}  // namespace Loomkit

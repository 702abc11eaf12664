/*
 * Holds an unsigned 64-bit integer, from 0 to 18446744073709551615.
 */
#pragma once

#include <cstdint>

#include "framework/core/fsm/pooled_variable.h"

namespace Loomkit {

class VarUInt64 final : public PooledVariable<VarUInt64, std::uint64_t> {};

}  // namespace Loomkit

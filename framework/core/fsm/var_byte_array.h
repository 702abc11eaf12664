/*
 * Holds a vector of bytes; its text is the class name, not the contents.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/fsm/pooled_variable.h"

namespace Loomkit {

class VarByteArray final : public PooledVariable<VarByteArray, std::vector<std::uint8_t>> {};

}  // namespace Loomkit

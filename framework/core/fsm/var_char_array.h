/*
 * Holds UTF-16 code units; its text is the class name, not the characters.
 */
#pragma once

#include <vector>

#include "framework/core/fsm/pooled_variable.h"

namespace Loomkit {

class VarCharArray final : public PooledVariable<VarCharArray, std::vector<char16_t>> {};

}  // namespace Loomkit

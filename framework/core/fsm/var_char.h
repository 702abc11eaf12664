/*
 * Holds one UTF-16 code unit, shown as its number.
 */
#pragma once

#include "framework/core/fsm/pooled_variable.h"

namespace Loomkit {

class VarChar final : public PooledVariable<VarChar, char16_t> {};

}  // namespace Loomkit

/*
 * Holds a bool in a pooled variable, shown as True or False.
 */
#pragma once

#include "framework/core/fsm/pooled_variable.h"

namespace Loomkit {

class VarBoolean final : public PooledVariable<VarBoolean, bool> {};

}  // namespace Loomkit

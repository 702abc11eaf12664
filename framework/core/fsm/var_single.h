/*
 * Holds a float, shown in its shortest exact text: 0.1f gives 0.1.
 */
#pragma once

#include "framework/core/fsm/pooled_variable.h"

namespace Loomkit {

class VarSingle final : public PooledVariable<VarSingle, float> {};

}  // namespace Loomkit

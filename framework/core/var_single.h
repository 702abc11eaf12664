/*
 * Makes the pooled variable template a concrete final type for float.
 */
#pragma once

#include "framework/core/pooled_variable.h"

namespace Loomkit {

class VarSingle final : public PooledVariable<VarSingle, float> {};

}  // namespace Loomkit

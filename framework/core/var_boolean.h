/*
 * Makes the pooled variable template a concrete final type for bool.
 */
#pragma once

#include "framework/core/pooled_variable.h"

namespace Loomkit {

class VarBoolean final : public PooledVariable<VarBoolean, bool> {};

}  // namespace Loomkit

/*
 * Holds a long double, whose range and precision depend on the platform.
 */
#pragma once

#include "framework/core/fsm/pooled_variable.h"

namespace Loomkit {

class VarDecimal final : public PooledVariable<VarDecimal, long double> {};

}  // namespace Loomkit

/*
 * Makes the pooled variable template a concrete final type for double.
 */
#pragma once

#include "framework/core/pooled_variable.h"

namespace Loomkit {

class VarDouble final : public PooledVariable<VarDouble, double> {};

}  // namespace Loomkit

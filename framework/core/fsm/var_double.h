/*
 * Holds a double, shown in the shortest text that reads back exactly.
 */
#pragma once

#include "framework/core/fsm/pooled_variable.h"

namespace Loomkit {

class VarDouble final : public PooledVariable<VarDouble, double> {};

}  // namespace Loomkit

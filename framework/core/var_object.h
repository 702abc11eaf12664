/*
 * A pooled variable over std::any, which holds any copyable value.
 */
#pragma once

#include <any>

#include "framework/core/pooled_variable.h"

namespace Loomkit {

class VarObject final : public PooledVariable<VarObject, std::any> {};

}  // namespace Loomkit

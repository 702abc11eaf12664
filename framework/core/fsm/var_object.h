/*
 * Holds a std::any; its text names the contained type, or is <Null> when empty.
 */
#pragma once

#include <any>

#include "framework/core/fsm/pooled_variable.h"

namespace Loomkit {

class VarObject final : public PooledVariable<VarObject, std::any> {};

}  // namespace Loomkit

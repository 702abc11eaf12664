/*
 * Holds a string, whose text form is the string unchanged.
 */
#pragma once

#include <string>

#include "framework/core/fsm/pooled_variable.h"

namespace Loomkit {

class VarString final : public PooledVariable<VarString, std::string> {};

}  // namespace Loomkit

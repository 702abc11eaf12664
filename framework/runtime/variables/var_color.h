/*
 * Gives the pooled variable template a concrete class for engine::Color values.
 */
#pragma once

#include "engine/math/color.h"
#include "framework/core/fsm/pooled_variable.h"

namespace LoomkitRuntime {

class VarColor final : public Loomkit::PooledVariable<VarColor, engine::Color> {};

}  // namespace LoomkitRuntime

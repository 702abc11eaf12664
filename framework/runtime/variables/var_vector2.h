/*
 * Gives the pooled variable template a concrete class for engine::Vector2 values.
 */
#pragma once

#include "engine/math/vector2.h"
#include "framework/core/fsm/pooled_variable.h"

namespace LoomkitRuntime {

class VarVector2 final : public Loomkit::PooledVariable<VarVector2, engine::Vector2> {};

}  // namespace LoomkitRuntime

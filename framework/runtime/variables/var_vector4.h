/*
 * Gives the pooled variable template a concrete class for engine::Vector4 values.
 */
#pragma once

#include "engine/math/vector4.h"
#include "framework/core/fsm/pooled_variable.h"

namespace LoomkitRuntime {

class VarVector4 final : public Loomkit::PooledVariable<VarVector4, engine::Vector4> {};

}  // namespace LoomkitRuntime

/*
 * Gives the pooled variable template a concrete class for engine::Vector3 values.
 */
#pragma once

#include "engine/math/vector3.h"
#include "framework/core/fsm/pooled_variable.h"

namespace LoomkitRuntime {

class VarVector3 final : public Loomkit::PooledVariable<VarVector3, engine::Vector3> {};

}  // namespace LoomkitRuntime

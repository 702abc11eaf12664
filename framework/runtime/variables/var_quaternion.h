/*
 * Gives the pooled variable template a concrete class for engine::Quaternion values.
 */
#pragma once

#include "engine/math/quaternion.h"
#include "framework/core/fsm/pooled_variable.h"

namespace LoomkitRuntime {

class VarQuaternion final : public Loomkit::PooledVariable<VarQuaternion, engine::Quaternion> {};

}  // namespace LoomkitRuntime

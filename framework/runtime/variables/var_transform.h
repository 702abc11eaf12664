#pragma once

#include "engine/core/transform.h"
#include "framework/core/fsm/pooled_variable.h"

namespace LoomkitRuntime {

// A pooled reference to an engine object (not owned).
class VarTransform final : public Loomkit::PooledVariable<VarTransform, engine::Transform*> {};

}  // namespace LoomkitRuntime

#pragma once

#include "engine/core/object.h"
#include "framework/core/fsm/pooled_variable.h"

namespace LoomkitRuntime {

// A pooled reference to an engine object (not owned).
class VarEngineObject final : public Loomkit::PooledVariable<VarEngineObject, engine::Object*> {};

}  // namespace LoomkitRuntime

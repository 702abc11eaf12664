#pragma once

#include "engine/core/game_object.h"
#include "framework/core/fsm/pooled_variable.h"

namespace LoomkitRuntime {

// A pooled reference to an engine object (not owned).
class VarGameObject final : public Loomkit::PooledVariable<VarGameObject, engine::GameObject*> {};

}  // namespace LoomkitRuntime

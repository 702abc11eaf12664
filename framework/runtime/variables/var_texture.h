#pragma once

#include "engine/render/texture.h"
#include "framework/core/fsm/pooled_variable.h"

namespace LoomkitRuntime {

// A pooled reference to an engine object (not owned).
class VarTexture final : public Loomkit::PooledVariable<VarTexture, engine::Texture*> {};

}  // namespace LoomkitRuntime

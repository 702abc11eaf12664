/*
 * Gives the pooled variable template a concrete class for engine::Rect values.
 */
#pragma once

#include "engine/math/rect.h"
#include "framework/core/fsm/pooled_variable.h"

namespace LoomkitRuntime {

class VarRect final : public Loomkit::PooledVariable<VarRect, engine::Rect> {};

}  // namespace LoomkitRuntime

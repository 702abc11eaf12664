#pragma once

#include "engine/core/behaviour.h"

namespace LoomkitRuntime {

// The behaviour that carries shared routines. Once disabled (its object deactivated or
// destroyed) it stops them all and destroys its object.
class RoutineRunner final : public engine::Behaviour {
public:
    void OnDisable() override;
};

}  // namespace LoomkitRuntime

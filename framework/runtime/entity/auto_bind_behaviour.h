#pragma once

#include "engine/core/behaviour.h"

namespace LoomkitRuntime {

// Root of every bind holder: a behaviour whose fields point at its object's parts.
class AutoBindBehaviour : public engine::Behaviour {
protected:
    AutoBindBehaviour() = default;
    AutoBindBehaviour(const AutoBindBehaviour& other) = default;
};

}  // namespace LoomkitRuntime

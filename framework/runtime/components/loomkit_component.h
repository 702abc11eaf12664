#pragma once

#include "engine/core/behaviour.h"

namespace LoomkitRuntime {

// Base of every framework scene component: registers itself in GameEntry on creation
// (Awake; overrides call this first) and leaves it when destroyed.
class LoomkitComponent : public engine::Behaviour {
public:
    ~LoomkitComponent() override;

    void Awake() override;
    void OnDestroy() override;

protected:
    LoomkitComponent() = default;
    LoomkitComponent(const LoomkitComponent& other) = default;
};

}  // namespace LoomkitRuntime

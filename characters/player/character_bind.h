#pragma once

#include <vector>

#include "framework/runtime/entity/bind_mon_behaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The parts of the player's template, found by name under the holder's object.
class CharacterBind final : public LoomkitRuntime::BindMonBehaviour {
public:
    // Carry slots: slot i holds the i-th carried item.
    std::vector<engine::Transform*> ItemParent;
    engine::GameObject* WorkUI = nullptr;
    engine::GameObject* SleepEffect = nullptr;
    engine::GameObject* FinishEffect = nullptr;
    engine::GameObject* Car = nullptr;
    engine::Transform* CharacterModel = nullptr;

    void GetBindInfoByPath() override;
};

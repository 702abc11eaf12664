#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace engine {
class FieldReader;
class GameObject;
class Toggle;
}  // namespace engine

// Shows one list of objects while the toggle on this object is on and the other while it is off.
class ToggleShowComponent final : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> UncheckShowObj;
    std::vector<engine::GameObject*> CheckShowObj;
    engine::Toggle* m_toggle = nullptr;

    static void ReadFields(engine::FieldReader& reader, ToggleShowComponent& component);

    void Start() override;
    void OnDestroy() override;

private:
    void Show(bool isOn);
};

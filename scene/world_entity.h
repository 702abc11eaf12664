#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace engine {
class GameObject;
}

// The root of a shown salon world; the world sits at the origin while it is shown.
class WorldEntity final : public engine::Behaviour {
public:
    int worldId = 0;

    void OnEnable() override;

    // Instantiates the world template "Templates/<assetName>" and shows it for worldId;
    // nullptr (logged) when the template is missing or has no WorldEntity.
    static WorldEntity* Show(const std::string& assetName, int worldId);
    // Hides the shown world: it is deactivated now and destroyed at the end of the frame.
    void Hide();
};

#pragma once

#include <any>

#include "framework/runtime/entity/entity_logic.h"

// The logic of a shown salon world; the world sits at the origin while it is shown. Its
// user data is the number of the world shown.
class WorldEntity final : public LoomkitRuntime::EntityLogic {
public:
    int worldId = 0;

public:
    void OnShow(const std::any& userData) override;
};

#pragma once

#include <any>

#include "framework/runtime/entity/entity_logic.h"

class WorldData;

// The logic of a shown salon world; the world sits at the origin while it is shown. Its
// user data is a WorldData naming the world shown, which it owns until it hides.
class WorldEntity final : public LoomkitRuntime::EntityLogic {
public:
    WorldData* Data = nullptr;
    int worldId = 0;

public:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    // A world still shown when the game ends returns its data here.
    void OnDestroy() override;

private:
    void ReleaseData();
};

#pragma once

#include <any>
#include <functional>

#include "framework/runtime/entity/entity_logic.h"
#include "scene/i_pick_up_interface.h"
#include "scene/i_sharmpoo_interfaces.h"
#include "world/transform_struct.h"

class SpawnData;

// A shampoo bottle that jumps from hand to hand: from the shelf to the player, from the
// player to a washing station or the trash can.
class SharmpooEntity final : public LoomkitRuntime::EntityLogic, public ISharmpooItemInterface {
public:
    static constexpr float kJumpPower = 5.f;
    static constexpr float kJumpTime = 0.4f;

    SpawnData* Data = nullptr;

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnDestroy() override;

    // Jumps (one jump of power 5 over 0.4 s) and turns to endInfo, in the parent's space
    // (Self) or in world space; onComplete runs when it lands.
    void JumpToPlace(const TransformStruct& endInfo, IPickUpInterface::Space space,
                     std::function<void()> onComplete) override;
};

#pragma once

#include "framework/runtime/entity/bind_mon_behaviour.h"

namespace engine {
class FieldReader;
class Transform;
}  // namespace engine

class MoneyKuangBind;
class RandomPointComponent;

// The scene references of a world template.
class WorldBind final : public LoomkitRuntime::BindMonBehaviour {
public:
    // Where the starting money is laid out.
    MoneyKuangBind* InitMoney = nullptr;
    // The player's start once the door is open, and before.
    engine::Transform* ClientSpawnManage = nullptr;
    engine::Transform* ClientSpawnUnmanage = nullptr;
    // Where customers appear and where they walk off.
    engine::Transform* CustomSpawn = nullptr;
    engine::Transform* CustomLeave = nullptr;
    // Where quarrelling customers are sent.
    engine::Transform* Quarrel = nullptr;
    // The places of the washing and the mask queue, and of the ad-reward pickups.
    RandomPointComponent* LineupHire = nullptr;
    RandomPointComponent* MaskLineupHire = nullptr;
    RandomPointComponent* ADRewardSpawn = nullptr;

    static void ReadFields(engine::FieldReader& reader, WorldBind& bind);
};

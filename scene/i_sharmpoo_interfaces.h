#pragma once

#include <functional>
#include <string>

#include "scene/i_pick_up_interface.h"
#include "world/transform_struct.h"

namespace engine {
class Transform;
}
namespace LoomkitRuntime {
class EntityLogic;
}

// A shampoo bottle entity: it jumps from hand to hand.
class ISharmpooItemInterface {
public:
    // The registered logic type and the entity asset name of the bottle.
    static constexpr const char* LogicTypeName = "SharmpooEntity";
    static constexpr const char* EntityAssetName = "Sharmpoo";

    virtual ~ISharmpooItemInterface() = default;
    // Jumps (one jump of power 5 over 0.4 s) and turns to endInfo, in the parent's space
    // (Self) or in world space; onComplete runs when it lands.
    virtual void JumpToPlace(const TransformStruct& endInfo, IPickUpInterface::Space space,
                             std::function<void()> onComplete) = 0;
};

// A place the player hands shampoo bottles to: a hair-washing station (while it holds at most
// one) or the trash can (always).
class IAddSharmpooInterface {
public:
    virtual ~IAddSharmpooInterface() = default;
    virtual bool CanAddSharmpoo() const = 0;
    // Takes the bottle entity over.
    virtual void AddSharmpoo(LoomkitRuntime::EntityLogic* bottle) = 0;
};

// The shelf the player takes shampoo bottles from.
class ISharmpooProviderInterface {
public:
    virtual ~ISharmpooProviderInterface() = default;
    // Where a new bottle appears.
    virtual engine::Transform* SharmpooSpawn() const = 0;
};

// An ad-reward pickup: its offer opens while the player stands on it.
class IAdRewardPickupInterface {
public:
    virtual ~IAdRewardPickupInterface() = default;
    virtual void OpenUI() = 0;
    virtual void CloseUI() = 0;
};

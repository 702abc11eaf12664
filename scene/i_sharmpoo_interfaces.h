#pragma once

#include <string>

namespace engine {
class Transform;
}
namespace LoomkitRuntime {
class EntityLogic;
}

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

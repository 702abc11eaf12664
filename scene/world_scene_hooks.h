#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {
class Transform;
}
namespace LoomkitRuntime {
class EntityChildView;
}

// What the salon scene asks of the layers above it (characters, camera). Those layers fill
// WorldSceneHooks at startup; an empty hook answers "nothing there".

// The customers shown in the salon.
class ICustomerLookup {
public:
    virtual ~ICustomerLookup() = default;
    // The first shown customer of the kind (VIP or not), nullptr when there is none.
    virtual engine::Transform* FirstCustomer(bool isVip) const = 0;
    // That customer sits at its station waiting for the work (the washing basin for an
    // ordinary customer, the VIP chair for a VIP).
    virtual bool FirstCustomerSeated(bool isVip) const = 0;
};

// The shown staff.
class IStaffLookup {
public:
    virtual ~IStaffLookup() = default;
    // Every shown employee (not the cashier, not the manager), in show order.
    virtual void ShownEmployees(std::vector<engine::Transform*>& results) const = 0;
    // The employee's level effect, after delaySeconds.
    virtual void PlayLevelEffect(engine::Transform* employee, float delaySeconds) = 0;
};

// The game camera.
class ICameraDirector {
public:
    virtual ~ICameraDirector() = default;
    // Follows target for seconds after delaySeconds, then returns to the player.
    virtual void FollowFor(engine::Transform* target, float seconds, float delaySeconds,
                           bool keepZoom) = 0;
};

// The player's character.
class IPlayerLookup {
public:
    virtual ~IPlayerLookup() = default;
    // The player carries something (a shampoo bottle).
    virtual bool CarriesSomething() const = 0;
};

struct WorldSceneHooks {
    static inline ICustomerLookup* Customers = nullptr;
    static inline IStaffLookup* Staff = nullptr;
    static inline ICameraDirector* Camera = nullptr;
    static inline IPlayerLookup* Player = nullptr;

    // Templates of the entities the scene shows, from the entry behaviour's settings
    // (resource paths such as "Templates/Player").
    static inline std::string ClientCharacterTemplate;
    static inline std::string GuideTemplate;
    // Customers of the washing and mask spawners, and of the VIP spawner; one is drawn at random.
    static inline std::vector<std::string> CustomerTemplates;
    static inline std::vector<std::string> VipCustomerTemplates;
    // The employees hired in the HR room.
    static inline std::string HireTemplate;
    // The cashier hired at the desk and the money item (coins flying into the rings).
    static inline std::string CashierTemplate;
    static inline std::string MoneyTemplate;
    // The shampoo bottle standing at the washing stations.
    static inline std::string SharmpooTemplate;
    // Build experience flying from a world point to the main screen's experience icon; empty
    // while no main screen can show it.
    static inline std::function<void(engine::Vector3 worldPoint)> FlyBuildExp;
    // One ad-reward pickup a template.
    static inline std::vector<std::string> AdRewardTemplates;
    // The cleaning robot's view on the robot object under a dock (the dock's MoveChild),
    // shown with the world record as user data; the dock owns it. Empty without robots.
    static inline std::function<LoomkitRuntime::EntityChildView*(engine::Transform* robot,
                                                                 const std::any& world)>
        ShowRobot;
    // Seconds of the world's money rate a money pickup offers.
    static inline float AdRewardTime = 300.f;
};

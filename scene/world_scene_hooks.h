#pragma once

#include <string>
#include <vector>

namespace engine {
class Transform;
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

struct WorldSceneHooks {
    static inline ICustomerLookup* Customers = nullptr;
    static inline IStaffLookup* Staff = nullptr;
    static inline ICameraDirector* Camera = nullptr;

    // Templates of the entities the scene shows, from the entry behaviour's settings
    // (resource paths such as "Templates/Player").
    static inline std::string ClientCharacterTemplate;
    static inline std::string GuideTemplate;
};

#pragma once

#include <vector>

#include "engine/math/vector3.h"

namespace engine {

class Behaviour;
class Collider;
class GameObject;
class Rigidbody;

// The fixed-step world: enabled colliders, trigger contacts between triggers and moving bodies
// (character controllers and objects with a Rigidbody), and the floor plane the controllers
// stand on. Contacts report enter, stay (every step) and exit, also when either side is
// disabled or destroyed, to every behaviour of both objects, in registration order.
class Physics {
public:
    static Vector3 Gravity() { return s_Gravity; }
    static void Gravity(Vector3 gravity) { s_Gravity = gravity; }
    static float FloorHeight() { return s_FloorHeight; }
    static void FloorHeight(float height) { s_FloorHeight = height; }

    // One fixed step of trigger contacts; the FixedStep phase of the frame calls it.
    static void Simulate();
    static int ContactCount() { return static_cast<int>(s_Contacts.size()); }
    static int ColliderCount() { return static_cast<int>(s_Colliders.size()); }
    // Whether the two colliders touch in the current contact list.
    static bool InContact(const Collider& trigger, const Collider& other);

private:
    friend class Collider;
    friend class Rigidbody;
    // A body came or went on the object: its colliders start or stop being movers.
    static void BodyChanged(GameObject& object, const Rigidbody* body);
    friend class CharacterController;

    struct Contact {
        Collider* trigger;
        Collider* other;
        int triggerOrder;
        int otherOrder;
        int triggerId;
        int otherId;
    };
    enum class Call { Enter, Stay, Exit };
    struct Event {
        Call call;
        Contact contact;
    };

    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void Forget(Collider& collider);
    static const std::vector<Collider*>& Solids() { return s_Solids; }
    static void RefreshSolids();
    static void EnsureHooked();
    static bool IsMover(const Collider& collider);
    static void Dispatch();
    static void Deliver(const Event& event);
    static void Send(Call call, Collider& to, Collider& about);
    static bool Live(const Contact& contact);

    static Vector3 s_Gravity;
    static float s_FloorHeight;
    static int s_NextOrder;
    static int s_SolidsFrame;
    static bool s_SolidsDirty;
    static int s_DispatchDepth;
    static std::vector<Collider*> s_Colliders;
    static std::vector<Collider*> s_Solids;
    static std::vector<Collider*> s_Triggers;
    static std::vector<Collider*> s_Movers;
    static std::vector<Contact> s_Contacts;
    static std::vector<Contact> s_Next;
    static std::vector<Event> s_Events;
    static std::vector<std::vector<Behaviour*>> s_Receivers;
    static std::vector<std::vector<int>> s_ReceiverIds;
};

}  // namespace engine

#pragma once

#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_flags.h"

namespace engine {

// An upright capsule moved by code. It stands on the floor plane (Physics::FloorHeight), slides
// along solid colliders and takes part in trigger contacts; it passes through other controllers.
class CharacterController : public Collider {
public:
    CharacterController() = default;

    float Radius() const { return m_Radius; }
    void Radius(float radius) {
        m_Radius = radius;
        ShapeChanged();
    }
    float Height() const { return m_Height; }
    void Height(float height) {
        m_Height = height;
        ShapeChanged();
    }
    float SkinWidth() const { return m_SkinWidth; }
    void SkinWidth(float width) { m_SkinWidth = width; }

    // Moves by motion (world units), sliding along what it hits; returns where it touched.
    CollisionFlags Move(Vector3 motion);
    // Moves at speed (units per second, y ignored) for this frame, with gravity; returns
    // IsGrounded.
    bool SimpleMove(Vector3 speed);
    bool IsGrounded() const { return m_Grounded; }
    Vector3 Velocity() const { return m_Velocity; }
    CollisionFlags GetCollisionFlags() const { return m_Flags; }

    ColliderShape WorldShape() const override;

private:
    // Pushes the capsule standing at position out of every solid collider; returns whether it was
    // pushed.
    bool Depenetrate(Vector3& position) const;
    float Bottom(const Vector3& position) const {
        return position.y + Center().y - m_Height * 0.5f;
    }

    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    float m_SkinWidth = 0.08f;
    float m_VerticalSpeed = 0.0f;
    bool m_Grounded = false;
    Vector3 m_Velocity;
    CollisionFlags m_Flags = CollisionFlagsNone;
};

}  // namespace engine

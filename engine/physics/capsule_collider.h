#pragma once

#include "engine/physics/collider.h"

namespace engine {

// Direction: the axis the capsule stands along, 0 = x, 1 = y, 2 = z.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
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
    int Direction() const { return m_Direction; }
    void Direction(int axis) {
        m_Direction = axis < 0 || axis > 2 ? 1 : axis;
        ShapeChanged();
    }
    ColliderShape WorldShape() const override;

    // Shared with the character controller: a capsule along the local axis through centre.
    static ColliderShape MakeShape(const Transform& t, Vector3 center, float radius, float height,
                                   int axis);

private:
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    int m_Direction = 1;
};

}  // namespace engine

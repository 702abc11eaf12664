/*
 * Holds the sphere's radius in local units and calls ShapeChanged whenever it is set, even to the
 * same value.
 */
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    float Radius() const { return m_Radius; }
    void Radius(float radius) {
        m_Radius = radius;
        ShapeChanged();
    }
    ColliderShape WorldShape() const override;

private:
    float m_Radius = 0.5f;
};

}  // namespace engine

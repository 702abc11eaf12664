/*
 * Holds the size of an oriented box volume; each size change marks the cached shape stale for
 * remeasuring.
 */
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    Vector3 Size() const { return m_Size; }
    void Size(Vector3 size) {
        m_Size = size;
        ShapeChanged();
    }
    ColliderShape WorldShape() const override;

private:
    Vector3 m_Size = Vector3::one();
};

}  // namespace engine

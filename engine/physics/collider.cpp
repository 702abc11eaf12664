/*
 * Ties a collider's life to the physics world and keeps its measured shape. Enabling registers it,
 * disabling removes it with exits, and MeasureShape rebuilds the cached volume on demand.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"

namespace engine {

// Registration and the cached shape are not copied: the copy starts unregistered and stale, and
// joins the world through its own OnEnable.
Collider::Collider(const Collider& other)
    : Behaviour(other), m_Center(other.m_Center), m_IsTrigger(other.m_IsTrigger) {}

// Forget sends no exits, and returns at once if OnDisable already took the collider out.
Collider::~Collider() { Physics::Forget(*this); }

int Collider::Layer() const { return GetGameObject() ? GetGameObject()->Layer() : 0; }

void Collider::OnEnable() { Physics::Add(*this); }

void Collider::OnDisable() { Physics::Remove(*this); }

const ColliderShape& Collider::MeasureShape() {
    const std::uint64_t version = GetTransform()->WorldVersion();
    if (m_ShapeStale || version != m_ShapeVersion) {
        m_Shape = WorldShape();
        m_ShapeVersion = version;
        m_ShapeStale = false;
    }
    return m_Shape;
}

void Collider::Bound(ColliderShape& s) {
    switch (s.type) {
        case ColliderShape::Type::Box: {
            const Vector3 axes[3] = {s.rotation * Vector3::right(), s.rotation * Vector3::up(),
                                     s.rotation * Vector3::forward()};
            Vector3 extent;
            for (int i = 0; i < 3; ++i) {
                const float e =
                    i == 0 ? s.halfExtents.x : (i == 1 ? s.halfExtents.y : s.halfExtents.z);
                // Each axis adds its reach along the world axes: half extents of 1 turned 45
                // degrees about y give about 1.41 in x and z.
                extent.x += std::abs(axes[i].x) * e;
                extent.y += std::abs(axes[i].y) * e;
                extent.z += std::abs(axes[i].z) * e;
            }
            s.boundsMin = s.center - extent;
            s.boundsMax = s.center + extent;
            break;
        }
        case ColliderShape::Type::Sphere:
        // Both segment ends must be set before this, for a sphere to its centre.
        case ColliderShape::Type::Capsule: {
            const Vector3 r{s.radius, s.radius, s.radius};
            s.boundsMin = Vector3::Min(s.segmentA, s.segmentB) - r;
            s.boundsMax = Vector3::Max(s.segmentA, s.segmentB) + r;
            break;
        }
    }
}

}  // namespace engine

/*
 * Turns the sphere's local centre and radius into the world-space shape that overlap tests work
 * on.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace engine {

ColliderShape SphereCollider::WorldShape() const {
    const Transform& t = *GetTransform();
    const Vector3 scale = t.LossyScale();
    ColliderShape s;
    s.type = ColliderShape::Type::Sphere;
    s.center = t.TransformPoint(Center());
    s.rotation = t.Rotation();
    // The largest axis scale wins, so the shape stays round: radius 0.5 at scale (1, -3, 2) gives
    // 1.5.
    s.radius = m_Radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    s.segmentA = s.center;
    s.segmentB = s.center;
    Bound(s);
    return s;
}

}  // namespace engine

/*
 * Turns a capsule's local sizes into a world-space segment with a radius, then lets Bound fill in
 * the box around it.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace engine {

ColliderShape CapsuleCollider::MakeShape(const Transform& t, Vector3 center, float radius,
                                         float height, int axis) {
    const Vector3 scale = t.LossyScale();
    const float sx = std::abs(scale.x), sy = std::abs(scale.y), sz = std::abs(scale.z);
    const float along = axis == 0 ? sx : (axis == 1 ? sy : sz);
    // The larger cross scale wins, so the capsule stays round under uneven scaling.
    const float across =
        axis == 0 ? std::max(sy, sz) : (axis == 1 ? std::max(sx, sz) : std::max(sx, sy));
    ColliderShape s;
    s.type = ColliderShape::Type::Capsule;
    s.center = t.TransformPoint(center);
    s.rotation = t.Rotation();
    s.radius = radius * across;
    // Height counts the round ends, so the radius comes off: height 2 and radius 0.5 at scale 1
    // give 0.5. Too short a capsule gives 0, a sphere.
    const float half = std::max(height * along * 0.5f - s.radius, 0.0f);
    const Vector3 localAxis =
        axis == 0 ? Vector3::right() : (axis == 1 ? Vector3::up() : Vector3::forward());
    const Vector3 worldAxis = s.rotation * localAxis;
    s.segmentA = s.center - worldAxis * half;
    s.segmentB = s.center + worldAxis * half;
    Bound(s);
    return s;
}

ColliderShape CapsuleCollider::WorldShape() const {
    return MakeShape(*GetTransform(), Center(), m_Radius, m_Height, m_Direction);
}

}  // namespace engine

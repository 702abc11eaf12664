/*
 * Builds the world-space box of a collider from its local centre and size and its object's
 * transform.
 */
#include "engine/physics/box_collider.h"

#include <cmath>

#include "engine/core/transform.h"

namespace engine {

ColliderShape BoxCollider::WorldShape() const {
    const Transform& t = *GetTransform();
    const Vector3 scale = t.LossyScale();
    ColliderShape s;
    s.type = ColliderShape::Type::Box;
    s.center = t.TransformPoint(Center());
    s.rotation = t.Rotation();
    // Absolute values keep mirrored objects positive: size 2 at scale -3 gives 3.
    s.halfExtents = Vector3{std::abs(m_Size.x * scale.x), std::abs(m_Size.y * scale.y),
                            std::abs(m_Size.z * scale.z)} *
                    0.5f;
    Bound(s);
    return s;
}

}  // namespace engine

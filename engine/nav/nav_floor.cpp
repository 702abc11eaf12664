/*
 * Describes a flat, axis-aligned ground rectangle in world space and keeps it registered with
 * Pathfinder while the component is enabled, with the destructor unregistering it as well.
 */
#include "engine/nav/nav_floor.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/nav/pathfinder.h"
#include "engine/physics/box_collider.h"

namespace engine {

void NavFloor::Bounds(Vector3& min, Vector3& max) const {
    const Transform& t = *GetTransform();
    if (const auto* box = GetComponent<BoxCollider>()) {
        const ColliderShape s = box->WorldShape();
        min = {s.boundsMin.x, s.boundsMax.y, s.boundsMin.z};
        max = {s.boundsMax.x, s.boundsMax.y, s.boundsMax.z};
        return;
    }
    const Vector3 scale = t.LossyScale();
    // The absolute value keeps min below max under a mirroring scale: size 10 at scale -2 gives
    // half 10, not -10.
    const Vector3 half{std::abs(m_Size.x * scale.x) * 0.5f, 0.0f,
                       std::abs(m_Size.z * scale.z) * 0.5f};
    const Vector3 c = t.Position();
    min = {c.x - half.x, c.y, c.z - half.z};
    max = {c.x + half.x, c.y, c.z + half.z};
}

NavFloor::~NavFloor() { Pathfinder::Unregister(*this); }

void NavFloor::OnEnable() { Pathfinder::Register(*this); }

void NavFloor::OnDisable() { Pathfinder::Unregister(*this); }

}  // namespace engine

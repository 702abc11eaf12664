/*
 * Feeds an obstacle's footprint and enabled state to the Pathfinder, and unregisters on
 * destruction so that its list keeps no dangling pointer.
 */
#include "engine/nav/nav_obstacle.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/nav/pathfinder.h"
#include "engine/physics/box_collider.h"

namespace engine {

NavObstacle::~NavObstacle() { Pathfinder::Unregister(*this); }

NavBox NavObstacle::Box() const {
    const Transform& t = *GetTransform();
    const Vector3 scale = t.LossyScale();
    NavBox box;
    if (const auto* collider = GetComponent<BoxCollider>()) {
        box.center = t.TransformPoint(collider->Center());
        box.size = Vector3::Scale(collider->Size(), scale);
    } else {
        box.center = t.Position();
        box.size = scale;
    }
    // A mirrored object has negative scale, which would otherwise give negative sizes.
    box.size = {std::abs(box.size.x), std::abs(box.size.y), std::abs(box.size.z)};
    // Only yaw is kept, so a tilted object still counts as an upright box.
    box.yawDegrees = t.EulerAngles().y;
    return box;
}

void NavObstacle::OnEnable() { Pathfinder::ObstacleChanged(*this, true); }

void NavObstacle::OnDisable() { Pathfinder::ObstacleChanged(*this, false); }

}  // namespace engine

/*
 * Refreshes the walkable graph inside a box fixed in Awake, each time the object is enabled or
 * disabled.
 */
#include "scene/static_obstacle.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/nav/pathfinder.h"
#include "engine/physics/collider.h"

void StaticObstacle::Awake() {
    if (const auto* collider = GetComponent<engine::Collider>()) {
        const engine::ColliderShape shape = collider->WorldShape();
        m_Min = shape.boundsMin;
        m_Max = shape.boundsMax;
    } else {
        // Without a collider the box shrinks to a single point, the object's position.
        m_Min = m_Max = GetTransform()->Position();
    }
}

void StaticObstacle::OnEnable() { UpdateGraph(); }

void StaticObstacle::OnDisable() { UpdateGraph(); }

void StaticObstacle::UpdateGraph() const {
    // Before a graph exists there is nothing to refresh.
    if (engine::Pathfinder::HasGraph()) engine::Pathfinder::UpdateGraphs(m_Min, m_Max);
}

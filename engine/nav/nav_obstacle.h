#pragma once

#include "engine/core/behaviour.h"
#include "engine/nav/nav_box.h"

namespace engine {

// Marks the object's BoxCollider as solid for the walkable graph. Enabling or disabling it (or
// its object) after the scan rebuilds the graph around it.
class NavObstacle : public Behaviour {
public:
    NavObstacle() = default;
    NavObstacle(const NavObstacle& other) : Behaviour(other) {}
    ~NavObstacle() override;
    // The footprint now: the BoxCollider's box, or a unit box on the object without one.
    NavBox Box() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Pathfinder;
    int m_MeshId = -1;
    int m_Generation = -1;
};

}  // namespace engine

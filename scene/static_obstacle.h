#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

// A solid scene object that comes and goes (a barrier, a closed door): whenever it is
// switched on or off after the walkable graph was built, the graph is rebuilt inside the
// bounds its collider had when it was created.
class StaticObstacle final : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Vector3 BoundsMin() const { return m_Min; }
    engine::Vector3 BoundsMax() const { return m_Max; }

private:
    void UpdateGraph() const;

    engine::Vector3 m_Min;
    engine::Vector3 m_Max;
};

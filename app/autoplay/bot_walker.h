#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

// Steers along the walkable mesh's path to a floor point, around obstacles, the way a person
// steers with the stick: the path is asked again when the goal moves, when the mesh changes,
// every few seconds, and when the walker is stuck.
class BotWalker {
public:
    static constexpr float ArriveDistance = 0.5f;

    // The stick for this frame towards `goal` from `from`; zero once standing there.
    engine::Vector2 Stick(engine::Vector3 from, engine::Vector3 goal, double now);
    bool Arrived() const { return m_Arrived; }

private:
    void Plan(engine::Vector3 from, engine::Vector3 goal, double now);
    bool Stuck(engine::Vector3 from, double now);

    std::vector<engine::Vector3> m_Corners;
    std::size_t m_Next = 0;
    engine::Vector3 m_Goal{1e9f, 0.f, 1e9f};
    int m_GraphVersion = -1;
    double m_PlannedAt = -1e9;
    engine::Vector3 m_StuckCheckFrom;
    double m_StuckCheckAt = 0.0;
    bool m_Arrived = false;
};

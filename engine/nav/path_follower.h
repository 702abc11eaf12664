#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

namespace engine {

class Seeker;

// Walks its object along a path at MaxSpeed by straight moves between the path's corners,
// turning to face the way it goes. With a destination it asks the Seeker on its object for a
// path whenever the destination or the walkable graph changes.
class PathFollower : public Behaviour {
public:
    PathFollower();
    PathFollower(const PathFollower& other);

    float MaxSpeed() const { return m_MaxSpeed; }
    void MaxSpeed(float speed) { m_MaxSpeed = speed; }
    bool CanMove() const { return m_CanMove; }
    void CanMove(bool canMove) { m_CanMove = canMove; }
    bool EnableRotation() const { return m_EnableRotation; }
    void EnableRotation(bool rotate) { m_EnableRotation = rotate; }
    float RotationSpeed() const { return m_RotationSpeed; }
    void RotationSpeed(float speed) { m_RotationSpeed = speed; }
    float EndReachedDistance() const { return m_EndReachedDistance; }
    void EndReachedDistance(float distance) { m_EndReachedDistance = distance; }

    Vector3 Destination() const { return m_Destination; }
    void Destination(Vector3 destination);
    bool HasDestination() const { return m_HasDestination; }
    // World velocity of the last frame's move.
    Vector3 Velocity() const { return m_Velocity; }
    bool HasPath() const { return !m_Path.empty(); }
    const std::vector<Vector3>& Path() const { return m_Path; }
    // A destination whose path has not been searched yet (it changed, or the graph did).
    bool PathPending() const;
    // At the end of its path and within EndReachedDistance of the walkable point nearest the
    // destination (never, when the destination cannot be reached, nor while a path is pending).
    bool ReachedDestination() const;
    bool ReachedEndOfPath() const { return !m_Path.empty() && m_Corner >= m_Path.size(); }
    // Along the rest of the path: 0 at its end, infinite without a path or while one is pending.
    float RemainingDistance() const;

    // Follows these corners (from the first) instead of searching.
    void SetPath(const std::vector<Vector3>& corners);
    void ClearPath();
    // Asks for a new path to the destination now.
    void SearchPath();
    void Teleport(Vector3 position, bool clearPath = true);

    void Update() override;

private:
    void Step(float deltaTime);

    float m_MaxSpeed = 10.0f;
    bool m_CanMove = true;
    bool m_EnableRotation = true;
    float m_RotationSpeed = 10.0f;
    float m_EndReachedDistance = 0.2f;
    Vector3 m_Destination;
    bool m_HasDestination = false;
    Vector3 m_Velocity;
    std::vector<Vector3> m_Path;
    std::size_t m_Corner = 0;
    int m_PathVersion = -1;
    Vector3 m_PathTarget;
    bool m_Searched = false;
};

}  // namespace engine

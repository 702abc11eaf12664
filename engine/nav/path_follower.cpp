/*
 * Moves an object along path corners, one step per frame. Setting a destination only marks the
 * path as pending; the next Step that may move runs the search, then walks from the current
 * corner. The graph version stored with the path tells when the ground has changed and the path
 * must be searched again.
 */
#include "engine/nav/path_follower.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/nav/pathfinder.h"
#include "engine/nav/seeker.h"
#include "engine/time/time.h"

namespace engine {

namespace {
float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
// Room for the corners of any salon path, so that walking never grows the buffer.
constexpr std::size_t kCornerRoom = 64;
}  // namespace

PathFollower::PathFollower() { m_Path.reserve(kCornerRoom); }

PathFollower::PathFollower(const PathFollower& other)
    : Behaviour(other),
      m_MaxSpeed(other.m_MaxSpeed),
      m_CanMove(other.m_CanMove),
      m_EnableRotation(other.m_EnableRotation),
      m_RotationSpeed(other.m_RotationSpeed),
      m_EndReachedDistance(other.m_EndReachedDistance) {
    // The copy starts without path or destination, so it needs its own room reserved.
    m_Path.reserve(kCornerRoom);
}

void PathFollower::Destination(Vector3 destination) {
    // Setting the same target every frame must not restart the search; 1e-8 squared means closer
    // than 0.0001 units.
    if (m_HasDestination && Vector3::SqrDistance(destination, m_Destination) < 1e-8f) return;
    m_Destination = destination;
    m_HasDestination = true;
    m_Searched = false;
}

bool PathFollower::PathPending() const {
    return m_HasDestination && (!m_Searched || m_PathVersion != Pathfinder::GraphVersion());
}

bool PathFollower::ReachedDestination() const {
    if (!m_HasDestination || PathPending() || !ReachedEndOfPath()) return false;
    return Flat(GetTransform()->Position(), m_PathTarget) <= m_EndReachedDistance;
}

float PathFollower::RemainingDistance() const {
    if (m_Path.empty() || PathPending()) return std::numeric_limits<float>::infinity();
    if (m_Corner >= m_Path.size()) return 0.0f;
    Vector3 at = GetTransform()->Position();
    float total = 0.0f;
    // Sums walker to next corner, then corner to corner: 1 to the next and 3 beyond it give 4.
    for (std::size_t i = m_Corner; i < m_Path.size(); ++i) {
        total += Vector3::Distance(at, m_Path[i]);
        at = m_Path[i];
    }
    return total;
}

void PathFollower::SetPath(const std::vector<Vector3>& corners) {
    m_Path.assign(corners.begin(), corners.end());
    m_Corner = 0;
    m_PathTarget = m_Path.empty() ? Vector3::zero() : m_Path.back();
    // Counts as a finished search, so Step keeps these corners even with a destination set, until
    // that or the graph changes.
    m_PathVersion = Pathfinder::GraphVersion();
    m_Searched = true;
}

void PathFollower::ClearPath() {
    m_Path.clear();
    m_Corner = 0;
    m_Searched = false;
}

void PathFollower::SearchPath() {
    // Set even if the search fails, so a blocked walker does not search again every frame.
    m_Searched = true;
    m_PathVersion = Pathfinder::GraphVersion();
    const Seeker* seeker = GetComponent<Seeker>();
    const Vector3 from = GetTransform()->Position();
    const bool found = seeker
                           ? seeker->StartPath(from, m_Destination, m_Path)
                           : Pathfinder::FindPath(from, m_Destination, NavTagPenalties{}, m_Path);
    if (!found) m_Path.clear();
    // The path starts where the walker stands: skip that corner.
    m_Corner = !m_Path.empty() && Flat(m_Path.front(), from) < 1e-3f ? 1 : 0;
    // Arrival is judged against the walkable point nearest the destination, which a path cut
    // short by an obstacle never reaches.
    if (!Pathfinder::GetNearest(m_Destination, m_PathTarget)) m_PathTarget = m_Destination;
}

void PathFollower::Teleport(Vector3 position, bool clearPath) {
    GetTransform()->Position(position);
    m_Velocity = Vector3::zero();
    if (clearPath) ClearPath();
}

void PathFollower::Update() { Step(Time::DeltaTime()); }

void PathFollower::Step(float deltaTime) {
    // Cleared first so that each early return below reports standing still.
    m_Velocity = Vector3::zero();
    if (!m_CanMove || deltaTime <= 0.0f) return;
    if (PathPending()) SearchPath();
    if (m_Corner >= m_Path.size()) return;

    Transform& t = *GetTransform();
    const Vector3 start = t.Position();
    Vector3 p = start;
    float budget = m_MaxSpeed * deltaTime;
    // One step may pass several corners. At speed 10 and 0.1 s the budget is 1: a corner 0.4 away
    // leaves 0.6, which covers 0.3 of a next leg 2 long.
    while (budget > 0.0f && m_Corner < m_Path.size()) {
        const Vector3 target = m_Path[m_Corner];
        const float d = Vector3::Distance(p, target);
        if (d <= budget) {
            p = target;
            budget -= d;
            ++m_Corner;
        } else {
            // Here d exceeds a positive budget, so the division is never by zero.
            p += (target - p) * (budget / d);
            budget = 0.0f;
        }
    }
    t.Position(p);
    m_Velocity = (p - start) / deltaTime;
    const Vector3 flat{p.x - start.x, 0.0f, p.z - start.z};
    // A purely vertical or tiny move has no heading to face.
    if (m_EnableRotation && flat.SqrMagnitude() > 1e-8f) {
        const Quaternion look = Quaternion::LookRotation(flat);
        // Turns by a share of the remaining angle: speed 10 at 0.02 s gives 0.2. The cap stops
        // frames over 0.1 s from overshooting.
        t.Rotation(
            Quaternion::Slerp(t.Rotation(), look, std::min(1.0f, m_RotationSpeed * deltaTime)));
    }
}

}  // namespace engine

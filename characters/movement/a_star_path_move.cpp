/*
 * Walks a character over the navigation graph by passing destinations, snapped to walkable ground,
 * to the path follower on its object. The follower must exist before Create, which SetupAgent sees
 * to, because Init only looks it up. SetDestination is repeated every frame, so the last snapped
 * point is cached by input position and graph version. StopWalk disables the follower's movement,
 * and the next SetDestination that has not yet arrived enables it again.
 */
#include "characters/movement/a_star_path_move.h"

#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/nav/path_follower.h"
#include "engine/nav/pathfinder.h"
#include "engine/nav/seeker.h"

namespace PathMove {

AStarPathMove* AStarPathMove::Create(engine::Transform* root) {
    AStarPathMove* move = BasePathMove::Create<AStarPathMove>(root);
    try {
        move->Init();
    } catch (...) {
        Loomkit::ReferencePool::Release(move);
        throw;
    }
    return move;
}

// Reuses components that are already there, so calling it again on the same object adds no second
// seeker or follower.
void AStarPathMove::SetupAgent(engine::GameObject& character) {
    // The seeker's paths are funnel-smoothed over the penalised graph, and the follower moves
    // in straight lines between their corners.
    character.GetOrAddComponent<engine::Seeker>()->TagPenalties().Penalty(kAvoidedTag,
                                                                          kAvoidedTagPenalty);
    character.GetOrAddComponent<engine::PathFollower>();
}

void AStarPathMove::Init() {
    engine::Transform* root = Root();
    if (!root) throw std::invalid_argument("AStarPathMove.Create: root is none");
    engine::GameObject* object = root->GetGameObject();
    m_Ai = object->GetComponent<engine::PathFollower>();
    if (!m_Ai)
        throw std::invalid_argument("AStarPathMove.Create: '" + object->Name() +
                                    "' has no PathFollower");
    // Unlike the follower, a missing seeker is accepted and leaves the reference empty.
    m_Seeker = object->GetComponent<engine::Seeker>();
    m_NnConstraint = engine::NavQueryConstraint{};
    m_SnappedVersion = -1;
}

void AStarPathMove::SetGraphMask(int mask) {
    m_GraphMask = mask;
    m_NnConstraint.graphMask = mask;
    // The mask decides which point is nearest but is not part of the cache key, so the cached
    // point has to be invalidated by hand.
    m_SnappedVersion = -1;
}

float AStarPathMove::GetCurrentSpeed() const {
    const engine::PathFollower* agent = ai();
    // A stopped follower reports 0, whatever velocity it still holds.
    if (!agent || !agent->CanMove()) return 0.0f;
    return agent->Velocity().Magnitude();
}

engine::Vector3 AStarPathMove::NearestWalkable(engine::Vector3 position) {
    const int version = engine::Pathfinder::GraphVersion();
    // The comparison is exact: any change of the position, however small, costs a new
    // nearest-point query.
    if (m_SnappedVersion == version && position.x == m_SnappedFrom.x &&
        position.y == m_SnappedFrom.y && position.z == m_SnappedFrom.z)
        return m_Snapped;
    // Without walkable ground to snap to, the agent is sent to the point as given; it finds no
    // path there and stands.
    if (!engine::Pathfinder::GetNearest(position, m_NnConstraint, m_Snapped)) m_Snapped = position;
    m_SnappedFrom = position;
    m_SnappedVersion = version;
    return m_Snapped;
}

void AStarPathMove::SetDestination(engine::Vector3 endPos, float speed,
                                   const std::function<void()>& arriveAction, float distance) {
    engine::PathFollower* agent = ai();
    engine::Transform* root = Root();
    if (!agent || !root) return;
    const engine::Vector3 p = NearestWalkable(endPos);
    // Arrival is measured to the snapped point. A target off the walkable ground could otherwise
    // never come within 0.1 of the root, and arriveAction would not run.
    if (engine::Vector3::Distance(root->Position(), p) < kArriveDistance) {
        if (arriveAction) arriveAction();
        return;
    }
    agent->CanMove(true);
    agent->MaxSpeed(speed);
    agent->Destination(p);
    // A distance of 0 or less turns the early arrival off, leaving only the follower's own
    // verdict.
    if (agent->ReachedDestination() || (distance > 0 && agent->RemainingDistance() < distance)) {
        if (arriveAction) arriveAction();
    }
}

void AStarPathMove::StopWalk() {
    engine::PathFollower* agent = ai();
    if (!agent) return;
    agent->ClearPath();
    agent->CanMove(false);
}

void AStarPathMove::Teleport(engine::Vector3 endPos) {
    BasePathMove::Teleport(endPos);
    if (engine::PathFollower* agent = ai()) agent->Teleport(endPos, true);
}

void AStarPathMove::Clear() {
    BasePathMove::Clear();
    // Has to come before the reference is reset: StopWalk reaches the follower through it, and
    // would otherwise leave the character walking after its mover went back to the pool.
    StopWalk();
    m_Ai.Reset();
    m_Seeker.Reset();
    m_GraphMask = -1;
    m_NnConstraint = engine::NavQueryConstraint{};
    m_SnappedVersion = -1;
}

}  // namespace PathMove

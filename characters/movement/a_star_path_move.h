#pragma once

#include "characters/movement/base_path_move.h"
#include "engine/core/game_object.h"
#include "engine/core/object_ref.h"
#include "engine/nav/nav_query_constraint.h"
#include "engine/nav/path_follower.h"
#include "engine/nav/seeker.h"

namespace PathMove {

// Walks its root over the walkable graph through the path follower and seeker on the root's
// object; destinations off the walkable ground are replaced by the nearest walkable point.
class AStarPathMove final : public BasePathMove {
public:
    // Throws std::invalid_argument (after returning the mover to the pool) when root is none or
    // its object has no path follower.
    static AStarPathMove* Create(engine::Transform* root);
    // The navigation components every walking character carries, added when missing; called
    // when its object is initialised, before the mover is created.
    static void SetupAgent(engine::GameObject& character);

    engine::PathFollower* ai() const { return m_Ai.Get(); }
    engine::Seeker* Seeker() const { return m_Seeker.Get(); }
    int graphMask() const { return m_GraphMask; }
    const engine::NavQueryConstraint& nnConstraint() const { return m_NnConstraint; }
    void SetGraphMask(int mask);

    float GetCurrentSpeed() const override;
    void SetDestination(engine::Vector3 endPos, float speed,
                        const std::function<void()>& arriveAction, float distance) override;
    void StopWalk() override;
    void Teleport(engine::Vector3 endPos) override;
    void Clear() override;

    static constexpr int kAvoidedTag = 2;
    static constexpr int kAvoidedTagPenalty = 5000;
    static constexpr float kArriveDistance = 0.1f;

private:
    void Init();
    engine::Vector3 NearestWalkable(engine::Vector3 position);

    engine::ObjectRef<engine::PathFollower> m_Ai;
    engine::ObjectRef<engine::Seeker> m_Seeker;
    int m_GraphMask = -1;
    engine::NavQueryConstraint m_NnConstraint;
    // The last destination snapped, kept while neither it nor the graph changes.
    engine::Vector3 m_SnappedFrom;
    engine::Vector3 m_Snapped;
    int m_SnappedVersion = -1;
};

}  // namespace PathMove

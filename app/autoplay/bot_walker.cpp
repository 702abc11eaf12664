/*
 * Turns a position and a goal on the floor into the stick direction for one frame. Stick checks
 * arrival first, then the stuck test, then whether the stored plan is stale, and steers at the
 * next corner not yet reached. Plan refills the corner list that Stick steps through, and the
 * distances compared here ignore height.
 */
#include "app/autoplay/bot_walker.h"

#include "engine/input/scripted_pointer.h"
#include "engine/nav/nav_tag_penalties.h"
#include "engine/nav/pathfinder.h"

namespace {

constexpr float kCornerReached = 0.4f;
constexpr float kGoalMoved = 0.5f;
constexpr double kReplanSeconds = 3.0;
constexpr double kStuckSeconds = 1.5;
constexpr float kStuckDistance = 0.3f;

float GroundDistance(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3{a.x - b.x, 0.f, a.z - b.z}.Magnitude();
}

}  // namespace

engine::Vector2 BotWalker::Stick(engine::Vector3 from, engine::Vector3 goal, double now) {
    m_Arrived = GroundDistance(from, goal) <= ArriveDistance;
    if (m_Arrived) {
        // Standing at the goal is not being stuck, so the stuck window restarts; a later goal is
        // then not judged by an old sample.
        m_StuckCheckFrom = from;
        m_StuckCheckAt = now;
        return engine::Vector2::zero();
    }
    // Stuck: lift the thumb for a frame (the stick may have been taken by a panel) and plan again.
    if (Stuck(from, now)) {
        Plan(from, goal, now);
        return engine::Vector2::zero();
    }
    // The far-off initial m_Goal makes the first call that gets here plan.
    if (GroundDistance(goal, m_Goal) > kGoalMoved ||
        engine::Pathfinder::GraphVersion() != m_GraphVersion || now - m_PlannedAt > kReplanSeconds)
        Plan(from, goal, now);
    // The last corner is never skipped: with three corners m_Next stops at 2.
    while (m_Next + 1 < m_Corners.size() &&
           GroundDistance(from, m_Corners[m_Next]) < kCornerReached)
        ++m_Next;
    const engine::Vector3 towards = m_Next < m_Corners.size() ? m_Corners[m_Next] : goal;
    return engine::ScriptedPointer::StickTowards(from, towards);
}

void BotWalker::Plan(engine::Vector3 from, engine::Vector3 goal, double now) {
    m_Goal = goal;
    m_GraphVersion = engine::Pathfinder::GraphVersion();
    m_PlannedAt = now;
    m_Corners.clear();
    m_Next = 0;
    // Without a path (no mesh yet, or the goal off it) the walker heads straight for the goal.
    if (!engine::Pathfinder::FindPath(from, goal, engine::NavTagPenalties{}, m_Corners))
        m_Corners.clear();
}

bool BotWalker::Stuck(engine::Vector3 from, double now) {
    // Positions are compared once per 1.5 second window: 0.2 moved in it counts as stuck, 0.5 does
    // not.
    if (now - m_StuckCheckAt < kStuckSeconds) return false;
    const bool stuck = GroundDistance(from, m_StuckCheckFrom) < kStuckDistance;
    m_StuckCheckFrom = from;
    m_StuckCheckAt = now;
    return stuck;
}

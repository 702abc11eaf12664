/*
 * Walks the root straight towards its destination without consulting a graph, one frame's step for
 * each SetDestination call, turning it towards the target on the way.
 */
#include "characters/movement/line_path_move.h"

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/time/time.h"

namespace PathMove {

LinePathMove* LinePathMove::Create(engine::Transform* root) {
    return BasePathMove::Create<LinePathMove>(root);
}

void LinePathMove::SetDestination(engine::Vector3 endPos, float speed,
                                  const std::function<void()>& arriveAction, float distance) {
    engine::Transform* root = Root();
    if (!root) return;
    const engine::Vector3 position = root->Position();
    const float d = engine::Vector3::Distance(position, endPos);
    if (d < kArriveDistance || (distance > 0 && d < distance)) {
        if (arriveAction) arriveAction();
        return;
    }
    m_speed = speed;
    const float dt = engine::Time::DeltaTime();
    Face(*root, endPos - position, dt);
    const float step = speed * dt;
    // Landing on endPos when the step would reach it prevents overshooting. At speed 10 and a
    // frame of 0.02 the step is 0.2: from 1 away it covers a fifth of the way, from 0.15 away it
    // lands exactly, and the next call reports the arrival.
    root->Position(d <= step ? endPos : position + (endPos - position) * (step / d));
}

void LinePathMove::Face(engine::Transform& root, engine::Vector3 offset, float deltaTime) {
    const engine::Vector3 flat{offset.x, 0.0f, offset.z};
    // Height is left out so the root does not tilt on slopes; a nearly zero offset gives no
    // direction to look in.
    if (deltaTime <= 0 || flat.Magnitude() / deltaTime <= 0.01f) return;
    const engine::Quaternion look = engine::Quaternion::LookRotation(flat, engine::Vector3::up());
    root.Rotation(engine::Quaternion::Slerp(root.Rotation(), look, deltaTime * kTurnRate));
}

void LinePathMove::Clear() {
    BasePathMove::Clear();
    m_speed = 0.0f;
}

}  // namespace PathMove

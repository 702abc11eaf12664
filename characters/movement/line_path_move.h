#pragma once

#include "characters/movement/base_path_move.h"

namespace PathMove {

// Walks its root straight toward the destination at the given speed, ignoring obstacles, and
// turns it to face the way it goes.
class LinePathMove final : public BasePathMove {
public:
    static LinePathMove* Create(engine::Transform* root);

    float GetCurrentSpeed() const override { return m_speed; }
    void SetDestination(engine::Vector3 endPos, float speed,
                        const std::function<void()>& arriveAction, float distance) override;
    void StopWalk() override { m_speed = 0.0f; }
    void Clear() override;

    static constexpr float kArriveDistance = 0.01f;
    static constexpr float kTurnRate = 5.0f;

private:
    static void Face(engine::Transform& root, engine::Vector3 offset, float deltaTime);

    float m_speed = 0.0f;
};

}  // namespace PathMove

#pragma once

#include "app/autoplay/bot_goal.h"
#include "engine/math/vector3.h"

class ProgressUIChildBase;
namespace engine {
class Transform;
}

// Stands on the cheapest floor ring (unlock or level point) that the purse can pay in full.
class RingGoal final : public BotGoal {
public:
    bool Choose(const BotSight& sight, BotAction& action) override;
    // Where to stand for that ring; nullptr when nothing shown is affordable.
    static const engine::Transform* CheapestAffordable(const BotSight& sight);
    // The shown ring with something left to pay whose spot lies near the point, nullptr when none.
    static constexpr float RingReach = 3.f;
    static const ProgressUIChildBase* RingAt(const BotSight& sight, engine::Vector3 point);
    static double Left(const ProgressUIChildBase& ring);
    // Where the player stands to fill the ring, nullptr while the ring is not shown.
    static const engine::Transform* Spot(const ProgressUIChildBase& ring);
};

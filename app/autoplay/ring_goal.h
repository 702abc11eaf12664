#pragma once

#include "app/autoplay/bot_goal.h"

namespace engine {
class Transform;
}

// Stands on the cheapest floor ring (unlock or level point) that the purse can pay in full.
class RingGoal final : public BotGoal {
public:
    bool Choose(const BotSight& sight, BotAction& action) override;
    // Where to stand for that ring; nullptr when nothing shown is affordable.
    static const engine::Transform* CheapestAffordable(const BotSight& sight);
};

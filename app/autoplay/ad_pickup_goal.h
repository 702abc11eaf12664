#pragma once

#include "app/autoplay/bot_goal.h"

// Steps onto an ad-reward pickup that has popped up (its offer opens while the player stands on
// it, and the panel goal watches the ad). Each pickup is visited once: an offer turned down is
// not asked for again.
class AdPickupGoal final : public BotGoal {
public:
    bool Choose(const BotSight& sight, BotAction& action) override;

private:
    int m_Visited = 0;  // instance id of the pickup last stood on
};

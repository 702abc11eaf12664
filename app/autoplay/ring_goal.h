#pragma once

#include "app/autoplay/bot_goal.h"

// Stands on the cheapest floor ring (unlock or level point) that the purse can pay in full.
class RingGoal final : public BotGoal {
public:
    bool Choose(const BotSight& sight, BotAction& action) override;
};

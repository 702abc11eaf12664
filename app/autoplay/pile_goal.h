#pragma once

#include "app/autoplay/bot_goal.h"

// Walks onto the fullest money pile of the salon.
class PileGoal final : public BotGoal {
public:
    bool Choose(const BotSight& sight, BotAction& action) override;
};

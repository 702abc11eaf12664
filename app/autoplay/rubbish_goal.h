#pragma once

#include "app/autoplay/bot_goal.h"

// Walks onto the nearest cut hair waiting to be swept: a cutting station stays blocked
// until its floor is clear.
class RubbishGoal final : public BotGoal {
public:
    bool Choose(const BotSight& sight, BotAction& action) override;
};

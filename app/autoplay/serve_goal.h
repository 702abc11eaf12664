#pragma once

#include "app/autoplay/bot_goal.h"

// Works at the nearest station where a customer waits and no one is working.
class ServeGoal final : public BotGoal {
public:
    bool Choose(const BotSight& sight, BotAction& action) override;
};

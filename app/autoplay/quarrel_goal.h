#pragma once

#include "app/autoplay/bot_goal.h"

// Settles a quarrel: while a quarrelling customer argues at the quarrel spot, walks onto the
// spot and stands there (the settling is work the player does standing still).
class QuarrelGoal final : public BotGoal {
public:
    bool Choose(const BotSight& sight, BotAction& action) override;
};

#pragma once

#include "app/autoplay/bot_goal.h"

// Stands still while the player works a station, as a person waits for the bar to fill: a
// step away would break the work off.
class KeepWorkingGoal final : public BotGoal {
public:
    bool Choose(const BotSight& sight, BotAction& action) override;
};

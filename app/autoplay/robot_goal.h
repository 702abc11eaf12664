#pragma once

#include "app/autoplay/bot_goal.h"

// Fuels the cleaning robot: when its time has run out while hair waits on the floor, walks
// onto the robot dock, where the robot panel opens (the panel goal taps its refill button).
// A visit that brought no time (no ad to watch) is not tried again for a while.
class RobotGoal final : public BotGoal {
public:
    static constexpr double RetrySeconds = 60.0;

    bool Choose(const BotSight& sight, BotAction& action) override;

private:
    double m_VisitedAt = -1e9;
};

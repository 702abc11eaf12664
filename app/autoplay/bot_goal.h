#pragma once

class BotSight;
struct BotAction;

// One thing the bot may want to do. Goals are asked in priority order; the first that has
// something to do gives the action.
class BotGoal {
public:
    virtual ~BotGoal() = default;
    // True, with the action, when there is something to do now.
    virtual bool Choose(const BotSight& sight, BotAction& action) = 0;
};

#pragma once

#include "app/autoplay/bot_goal.h"

// Opens the next salon from the main screen once the newest salon's guide is done and its
// level is high enough.
class NewWorldGoal final : public BotGoal {
public:
    static constexpr int OpenLevel = 7;

    bool Choose(const BotSight& sight, BotAction& action) override;
};

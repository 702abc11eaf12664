#pragma once

#include "app/autoplay/bot_goal.h"

// Walks onto the fullest money pile of the salon; the broke variant only while the purse is
// empty (money first, then the guide's next purchase).
class PileGoal final : public BotGoal {
public:
    explicit PileGoal(bool onlyWhenBroke = false) : m_OnlyWhenBroke(onlyWhenBroke) {}

    bool Choose(const BotSight& sight, BotAction& action) override;

private:
    bool m_OnlyWhenBroke;
};

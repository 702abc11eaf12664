#pragma once

#include <string>

#include "app/autoplay/bot_goal.h"

// Answers an open panel the way a player would: accepts the consent, takes the level reward
// (doubled by an ad when one is loaded), hires in the HR office, confirms, closes what only
// informs; an ad on the screen is watched until its countdown is over. A panel that is
// still open after a tap gets the next answer of its row.
class PanelGoal final : public BotGoal {
public:
    bool Choose(const BotSight& sight, BotAction& action) override;

private:
    int m_FormSerial = -1;  // the panel tapped last and how often
    int m_Tries = 0;
};

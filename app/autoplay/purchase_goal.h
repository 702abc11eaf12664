#pragma once

#include "app/autoplay/bot_goal.h"

class ProgressUIChildBase;

// Saves up for the next purchase and makes it: the floor ring the guide waits for (the one
// at the guided place), or else the cheapest shown one. Once the purse holds what is left to
// pay, it walks onto the ring; while the purse and the money piles together hold it, it
// collects the fullest pile first. Otherwise serving comes first and earns the rest.
class PurchaseGoal final : public BotGoal {
public:
    bool Choose(const BotSight& sight, BotAction& action) override;

    static const ProgressUIChildBase* Next(const BotSight& sight);
};

#pragma once

#include "app/autoplay/bot_goal.h"

// Walks to where the guide points: the walking point of the earliest started guide event
// whose marker or tip arrow is shown. Events whose target is the whole salon point nowhere in
// particular and are left to the other goals.
class GuideGoal final : public BotGoal {
public:
    bool Choose(const BotSight& sight, BotAction& action) override;
};

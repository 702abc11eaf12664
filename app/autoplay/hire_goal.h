#pragma once

#include "app/autoplay/bot_goal.h"

class GrowUpdataWithGood;
class HRRoomEntityChild;

// Buys the HR office's upgrades (staff hired, work speed, income) as a player would once the
// purse allows one: walks onto the HR room's spot, where the hire panel opens (the panel goal
// taps the affordable card's gold button, then closes the panel). Gold the guide is saving up
// for is left alone. Once the panel has opened, the visit is over; the next one comes after a
// pause, so a player who walked off with the panel closed is not sent straight back.
class HireGoal final : public BotGoal {
public:
    static constexpr double RetrySeconds = 20.0;

    bool Choose(const BotSight& sight, BotAction& action) override;

    // The cheapest upgrade the purse pays now with gold alone, nullptr when none.
    static const GrowUpdataWithGood* Affordable(const HRRoomEntityChild& room);

private:
    double m_VisitedAt = -1e9;
};

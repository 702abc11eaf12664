#pragma once

#include "app/autoplay/bot_goal.h"

class ProgressUIChildBase;

// Stays on the floor ring the player stands on while it takes money, as a person waits for
// the ring to fill; once the purse is empty, or the ring has taken nothing for a while (a
// level point pays only after stepping off and on again), it lets the other goals decide.
class KeepPayingGoal final : public BotGoal {
public:
    static constexpr double StallSeconds = 1.0;

    bool Choose(const BotSight& sight, BotAction& action) override;

private:
    const ProgressUIChildBase* m_Ring = nullptr;
    double m_PaidIn = 0.0;
    double m_PaidAt = 0.0;
};

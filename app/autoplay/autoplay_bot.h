#pragma once

#include <memory>
#include <vector>

#include "app/autoplay/bot_action.h"
#include "app/autoplay/bot_hands.h"
#include "app/autoplay/bot_report.h"
#include "app/autoplay/bot_sight.h"
#include "app/autoplay/bot_walker.h"
#include "engine/core/behaviour.h"

class BotGoal;

// The player bot of --autoplay. It looks at the game, picks the first goal of its list that has
// something to do (answer a panel, open the next salon, finish the work or purchase begun,
// keep the washing stations in shampoo, follow the guide, buy in the HR office, save up for
// the next purchase, serve, collect money) and acts only through the input a person has: the
// stick and taps on buttons. Goals are asked again a few times a second; in between the bot
// walks its path.
class AutoplayBot final : public engine::Behaviour {
public:
    static constexpr double DecideEverySeconds = 0.25;
    // A tap is followed by a pause in which a panel may animate in or out.
    static constexpr double AfterTapSeconds = 0.6;
    // With --until-world the run ends this long after the world is shown.
    static constexpr double UntilWorldSettleSeconds = 3.0;

    // Puts the bot into the scene; it needs the script input (false, logged, without it).
    static bool Attach();

    AutoplayBot();
    ~AutoplayBot() override;
    AutoplayBot(const AutoplayBot& other);

    void Update() override;
    void OnDestroy() override;

    const BotReport& Report() const { return m_Report; }

private:
    void MakeGoals();
    void Decide(double now, double gameSeconds);
    bool Idle(bool chosen);
    void Act(double now);
    void EndWhenWorldReached(double now);

    BotSight m_Sight;
    std::unique_ptr<BotHands> m_Hands;
    BotWalker m_Walker;
    BotReport m_Report;
    std::vector<std::unique_ptr<BotGoal>> m_Goals;
    BotAction m_Action;
    double m_DecideAt = 0.0;
    double m_GoldAtDecision = -1.0;
    double m_Began = -1.0;
    double m_WallBegan = 0.0;
    bool m_Reported = false;
    double m_WorldShownAt = -1.0;
    bool m_Quitting = false;
};

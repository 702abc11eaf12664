/*
 * Chooses one ring to save for, then either walks onto it or gathers money for it. Next picks the
 * ring, and Choose compares what is left on it with the purse first and with purse and piles
 * together second.
 */
#include "app/autoplay/purchase_goal.h"

#include "app/autoplay/bot_action.h"
#include "app/autoplay/bot_sight.h"
#include "app/autoplay/guide_goal.h"
#include "app/autoplay/pile_goal.h"
#include "app/autoplay/ring_goal.h"
#include "scene/money_kuang_child.h"
#include "scene/progress_ui_child_base.h"

const ProgressUIChildBase* PurchaseGoal::Next(const BotSight& sight) {
    engine::Vector3 guidedPoint;
    if (GuideGoal::Guided(false, guidedPoint) != nullptr)
        if (const ProgressUIChildBase* guided = RingGoal::RingAt(sight, guidedPoint)) return guided;
    const ProgressUIChildBase* cheapest = nullptr;
    for (const ProgressUIChildBase* ring : sight.InWorld<ProgressUIChildBase>()) {
        // A fully paid ring has 0 left and would otherwise win as the cheapest.
        if (RingGoal::Spot(*ring) == nullptr || RingGoal::Left(*ring) <= 0.0) continue;
        if (cheapest == nullptr || RingGoal::Left(*ring) < RingGoal::Left(*cheapest))
            cheapest = ring;
    }
    return cheapest;
}

bool PurchaseGoal::Choose(const BotSight& sight, BotAction& action) {
    const ProgressUIChildBase* ring = Next(sight);
    if (ring == nullptr) return false;
    const double left = RingGoal::Left(*ring);
    if (sight.Gold() >= left) {
        action = BotAction::Walk(sight.Floor(RingGoal::Spot(*ring)->Position()), "buy");
        return true;
    }
    double piled = 0.0;
    for (const MoneyKuangChild* pile : sight.InWorld<MoneyKuangChild>()) piled += pile->Money();
    // With 40 gold and 100 left to pay, 50 in the piles is too little and the goal declines; 60
    // sends the player to the fullest pile.
    if (sight.Gold() + piled < left) return false;
    return PileGoal().Choose(sight, action);
}

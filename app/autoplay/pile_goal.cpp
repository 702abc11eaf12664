#include "app/autoplay/pile_goal.h"

#include "app/autoplay/bot_action.h"
#include "app/autoplay/bot_sight.h"
#include "scene/money_kuang_child.h"

bool PileGoal::Choose(const BotSight& sight, BotAction& action) {
    const MoneyKuangChild* fullest = nullptr;
    for (const MoneyKuangChild* pile : sight.InWorld<MoneyKuangChild>())
        if (pile->Root() != nullptr && pile->Count() > 0 &&
            (fullest == nullptr || pile->Money() > fullest->Money()))
            fullest = pile;
    if (fullest == nullptr) return false;
    action = BotAction::Walk(sight.Floor(fullest->Root()->Position()), "money pile");
    return true;
}

/*
 * Finds the pile holding the most money and walks to the middle of its stack.
 */
#include "app/autoplay/pile_goal.h"

#include "app/autoplay/bot_action.h"
#include "app/autoplay/bot_sight.h"
#include "scene/money_kuang_child.h"

bool PileGoal::Choose(const BotSight& sight, BotAction& action) {
    // Less than one coin counts as broke, so a leftover 0.4 does not block this variant.
    if (m_OnlyWhenBroke && sight.Gold() >= 1.0) return false;
    const MoneyKuangChild* fullest = nullptr;
    // Skipping piles with a count of 0 also keeps the last slot index below from becoming -1.
    for (const MoneyKuangChild* pile : sight.InWorld<MoneyKuangChild>())
        if (pile->Root() != nullptr && pile->Count() > 0 &&
            (fullest == nullptr || pile->Money() > fullest->Money()))
            fullest = pile;
    if (fullest == nullptr) return false;
    // The middle of the stack, not its corner.
    const engine::Vector3 middle =
        (fullest->LocalSlot(0) + fullest->LocalSlot(fullest->Count() - 1)) * 0.5f;
    action = BotAction::Walk(sight.Floor(fullest->Root()->TransformPoint(middle)), "money pile");
    return true;
}

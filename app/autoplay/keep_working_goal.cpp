/*
 * Claims the turn with an action that carries only a label while the player works.
 */
#include "app/autoplay/keep_working_goal.h"

#include "app/autoplay/bot_action.h"
#include "app/autoplay/bot_sight.h"

bool KeepWorkingGoal::Choose(const BotSight& sight, BotAction& action) {
    if (!sight.PlayerWorking()) return false;
    action = {};
    action.what = "keep working";
    return true;
}

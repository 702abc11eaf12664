/*
 * Walks to the first active quarrel spot whose quarrel is waiting or being settled.
 */
#include "app/autoplay/quarrel_goal.h"

#include "app/autoplay/bot_action.h"
#include "app/autoplay/bot_sight.h"
#include "scene/quarrel_child.h"

bool QuarrelGoal::Choose(const BotSight& sight, BotAction& action) {
    using WorkType = ConstClassValue::ModuleWorkType;
    for (const QuarrelChild* quarrel : sight.InWorld<QuarrelChild>()) {
        const WorkType state = quarrel->QuarrelState();
        const TriggerComponent* spot = quarrel->triggerComponent;
        // Working is accepted as well as WaitWork, so the goal keeps its hold on the player after
        // the settling has begun.
        if ((state != WorkType::WaitWork && state != WorkType::Working) || spot == nullptr ||
            !spot->GetGameObject()->ActiveInHierarchy())
            continue;
        action = BotAction::Walk(sight.Floor(spot->GetTransform()->Position()), "settle quarrel");
        return true;
    }
    return false;
}

/*
 * Sends the player to a robot dock when the robot's time is used up and there is hair to sweep.
 * The cheap refusals come first, then the pause after a visit, and only then the search for an
 * unlocked dock with an active spot.
 */
#include "app/autoplay/robot_goal.h"

#include "app/autoplay/bot_action.h"
#include "app/autoplay/bot_sight.h"
#include "engine/time/time.h"
#include "framework/runtime/saved/bindable_float_save.h"
#include "scene/robot_entity_child.h"
#include "scene/rubbish_work_child.h"
#include "world/world_info.h"

namespace {

// One waiting heap is enough, so the search stops at the first.
bool HairWaits(const BotSight& sight) {
    for (RubbishWorkChild* rubbish : sight.InWorld<RubbishWorkChild>())
        if (rubbish->WorkType().Value() == ConstClassValue::ModuleWorkType::WaitWork) return true;
    return false;
}

}  // namespace

bool RobotGoal::Choose(const BotSight& sight, BotAction& action) {
    const WorldInfo* world = sight.WorldRecord();
    if (world == nullptr || world->RobotLeftTime().Value() > 0.f || !HairWaits(sight)) return false;
    const double now = engine::Time::UnscaledTime();
    if (now - m_VisitedAt < RetrySeconds) return false;
    for (const RobotEntityChild* dock : sight.InWorld<RobotEntityChild>()) {
        const TriggerComponent* spot = dock->triggerComponent;
        if (dock->WorkType().Value() == ConstClassValue::ModuleWorkType::Lock || spot == nullptr ||
            !spot->GetGameObject()->ActiveInHierarchy())
            continue;
        // Once the panel has opened, the visit is over whatever it brought.
        if (dock->isOpen) {
            // The 60 seconds start when this goal first sees the panel open; until they are over,
            // calls return before the docks are searched.
            m_VisitedAt = now;
            return false;
        }
        action = BotAction::Walk(sight.Floor(spot->GetTransform()->Position()), "fuel robot");
        return true;
    }
    return false;
}

/*
 * Compares the active sweeping spots that wait for work by their distance to the player and walks
 * to the closest. Without a player there is nothing to measure from, so the goal declines.
 */
#include "app/autoplay/rubbish_goal.h"

#include "app/autoplay/bot_action.h"
#include "app/autoplay/bot_sight.h"
#include "scene/rubbish_work_child.h"

bool RubbishGoal::Choose(const BotSight& sight, BotAction& action) {
    const engine::Transform* player = sight.Player();
    if (player == nullptr) return false;
    const engine::Transform* nearest = nullptr;
    float nearestDistance = 0.f;
    for (RubbishWorkChild* rubbish : sight.InWorld<RubbishWorkChild>()) {
        const engine::Transform* spot = rubbish->WorkSpot();
        if (spot == nullptr || !spot->GetGameObject()->ActiveInHierarchy() ||
            rubbish->WorkType().Value() != ConstClassValue::ModuleWorkType::WaitWork)
            continue;
        const float distance = (spot->Position() - player->Position()).Magnitude();
        // The null test must come first: nearestDistance starts at 0, and no distance is below
        // that, so nothing would ever be chosen.
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = spot;
            nearestDistance = distance;
        }
    }
    if (nearest == nullptr) return false;
    action = BotAction::Walk(sight.Floor(nearest->Position()), "sweep hair");
    return true;
}

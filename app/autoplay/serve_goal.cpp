/*
 * Sends the player to the closest station that waits for work and has an active touch spot.
 * Stations are found as components on the world's objects rather than through its child views.
 */
#include "app/autoplay/serve_goal.h"

#include "app/autoplay/bot_action.h"
#include "app/autoplay/bot_sight.h"
#include "scene/station_binds.h"
#include "scene/trigger_component.h"

bool ServeGoal::Choose(const BotSight& sight, BotAction& action) {
    const engine::Transform* player = sight.Player();
    if (player == nullptr) return false;
    const engine::Transform* nearest = nullptr;
    float nearestDistance = 0.f;
    for (const WorkModuleBind* station : sight.WorldComponents<WorkModuleBind>()) {
        // A station that leaves WaitWork drops out on the next call, so the choice moves on
        // without any stored state.
        if (station->Type != ConstClassValue::ModuleWorkType::WaitWork ||
            station->TouchWork == nullptr ||
            !station->TouchWork->GetGameObject()->ActiveInHierarchy())
            continue;
        const engine::Transform* spot = station->TouchWork->GetTransform();
        const float distance = (spot->Position() - player->Position()).Magnitude();
        // The first candidate is taken unconditionally; after that only a strictly shorter
        // distance replaces it.
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = spot;
            nearestDistance = distance;
        }
    }
    if (nearest == nullptr) return false;
    action = BotAction::Walk(sight.Floor(nearest->Position()), "serve");
    return true;
}

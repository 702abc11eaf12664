/*
 * Sends the bot to the first shown ad pickup it has not just visited. Choose gathers the shown
 * pickups, updates the remembered visit from them, and then picks a target.
 */
#include "app/autoplay/ad_pickup_goal.h"

#include <vector>

#include "app/autoplay/bot_action.h"
#include "app/autoplay/bot_sight.h"
#include "app/lauch.h"
#include "framework/runtime/entity/entity_component.h"
#include "scene/ad_reward_entity.h"

bool AdPickupGoal::Choose(const BotSight& sight, BotAction& action) {
    if (Lauch::Entity == nullptr) return false;
    std::vector<AdRewardEntity*> shown;
    for (AdRewardEntity* pickup :
         Lauch::Entity->GetGameObject()->GetComponentsInChildren<AdRewardEntity>())
        if (pickup->State == AdRewardEntity::StateType::Show) shown.push_back(pickup);
    // A pickup comes back from the pool as a new offer once the visited one has gone.
    bool visitedShown = false;
    for (const AdRewardEntity* pickup : shown) {
        if (pickup->isOpen) m_Visited = pickup->GetInstanceID();
        visitedShown = visitedShown || pickup->GetInstanceID() == m_Visited;
    }
    // With pickup 7 open, m_Visited is 7 and only others are offered. Once 7 is no longer shown
    // the memory drops to 0, so a pooled object returning with the same id counts as new.
    if (!visitedShown) m_Visited = 0;
    for (const AdRewardEntity* pickup : shown) {
        if (pickup->GetInstanceID() == m_Visited) continue;
        action = BotAction::Walk(sight.Floor(pickup->GetTransform()->Position()), "ad pickup");
        return true;
    }
    return false;
}

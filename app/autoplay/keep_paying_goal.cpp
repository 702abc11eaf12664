/*
 * Keeps the player on the ring that holds them as its pick-up target for as long as the paid
 * amount keeps changing. Choose remembers the ring, its amount and the time of the last change,
 * and gives way once that time is too old.
 */
#include "app/autoplay/keep_paying_goal.h"

#include "app/autoplay/bot_action.h"
#include "app/autoplay/bot_sight.h"
#include "app/autoplay/ring_goal.h"
#include "engine/time/time.h"
#include "scene/progress_ui_child_base.h"
#include "scene/touch_progress_component.h"

bool KeepPayingGoal::Choose(const BotSight& sight, BotAction& action) {
    const double now = engine::Time::UnscaledTime();
    const ProgressUIChildBase* standing = nullptr;
    for (const ProgressUIChildBase* ring : sight.InWorld<ProgressUIChildBase>())
        if (ring->touchProgressComponent != nullptr && RingGoal::Spot(*ring) != nullptr &&
            ring->touchProgressComponent->PickUpTarget() == sight.PlayerPicker()) {
            standing = ring;
            break;
        }
    if (standing == nullptr || sight.Gold() < 1.0 || standing->PaidIn() >= standing->Price()) {
        // Forgetting the ring makes the next stand on it count as new, so the stall time restarts
        // even if the paid amount is the same.
        m_Ring = nullptr;
        return false;
    }
    if (standing != m_Ring || standing->PaidIn() != m_PaidIn) {
        m_Ring = standing;
        m_PaidIn = standing->PaidIn();
        m_PaidAt = now;
    }
    if (now - m_PaidAt > StallSeconds) return false;
    action = {};
    action.what = "keep paying";
    return true;
}

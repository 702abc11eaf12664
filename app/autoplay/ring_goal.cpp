/*
 * Answers questions about floor rings for this goal and others: where to stand, what is left to
 * pay, and which ring lies at a point. Choose uses the same helpers to walk to the ring with the
 * least left that the purse covers.
 */
#include "app/autoplay/ring_goal.h"

#include <algorithm>

#include "app/autoplay/bot_action.h"
#include "app/autoplay/bot_sight.h"
#include "scene/progress_ui_child_base.h"
#include "scene/service_binds.h"
#include "scene/touch_progress_component.h"

// A ring counts as shown only when its bind has an active UI object. The touch component's place
// is preferred, with the UI object's as fallback.
const engine::Transform* RingGoal::Spot(const ProgressUIChildBase& ring) {
    const ProgressUIBind* bind = ring.Bind();
    if (bind == nullptr || bind->UI == nullptr || !bind->UI->ActiveInHierarchy()) return nullptr;
    if (ring.touchProgressComponent != nullptr) return ring.touchProgressComponent->GetTransform();
    return bind->UI->GetTransform();
}

// Never negative: a price of 100 with 120 paid in gives 0, not -20.
double RingGoal::Left(const ProgressUIChildBase& ring) {
    return std::max(0.0, ring.Price() - ring.PaidIn());
}

const ProgressUIChildBase* RingGoal::RingAt(const BotSight& sight, engine::Vector3 point) {
    for (const ProgressUIChildBase* ring : sight.InWorld<ProgressUIChildBase>()) {
        const engine::Transform* spot = Spot(*ring);
        if (spot == nullptr || Left(*ring) <= 0.0) continue;
        const engine::Vector3 at = spot->Position();
        if (engine::Vector3{at.x - point.x, 0.f, at.z - point.z}.Magnitude() <= RingReach)
            return ring;
    }
    return nullptr;
}

const engine::Transform* RingGoal::CheapestAffordable(const BotSight& sight) {
    const double gold = sight.Gold();
    const engine::Transform* cheapest = nullptr;
    double cheapestLeft = 0.0;
    for (const ProgressUIChildBase* ring : sight.InWorld<ProgressUIChildBase>()) {
        const engine::Transform* spot = Spot(*ring);
        const double left = Left(*ring);
        // The purse is held against the remainder, not the price: 30 gold is enough for a ring of
        // 100 with 70 paid.
        if (spot == nullptr || left > gold) continue;
        if (cheapest == nullptr || left < cheapestLeft) {
            cheapest = spot;
            cheapestLeft = left;
        }
    }
    return cheapest;
}

bool RingGoal::Choose(const BotSight& sight, BotAction& action) {
    const engine::Transform* spot = CheapestAffordable(sight);
    if (spot == nullptr) return false;
    action = BotAction::Walk(sight.Floor(spot->Position()), "ring");
    return true;
}

#include "app/autoplay/ring_goal.h"

#include <algorithm>

#include "app/autoplay/bot_action.h"
#include "app/autoplay/bot_sight.h"
#include "scene/progress_ui_child_base.h"
#include "scene/service_binds.h"
#include "scene/touch_progress_component.h"

namespace {

// Where the player stands to fill the ring, nullptr while the ring is not shown.
const engine::Transform* Spot(const ProgressUIChildBase& ring) {
    const ProgressUIBind* bind = ring.Bind();
    if (bind == nullptr || bind->UI == nullptr || !bind->UI->ActiveInHierarchy()) return nullptr;
    if (ring.touchProgressComponent != nullptr) return ring.touchProgressComponent->GetTransform();
    return bind->UI->GetTransform();
}

}  // namespace

const engine::Transform* RingGoal::CheapestAffordable(const BotSight& sight) {
    const double gold = sight.Gold();
    const engine::Transform* cheapest = nullptr;
    double cheapestLeft = 0.0;
    for (const ProgressUIChildBase* ring : sight.InWorld<ProgressUIChildBase>()) {
        const engine::Transform* spot = Spot(*ring);
        const double left = std::max(0.0, ring->Price() - ring->PaidIn());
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

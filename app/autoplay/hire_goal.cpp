/*
 * Walks to the hire spot of the first usable room whose cheapest upgrade leaves enough gold for
 * the guide's purchase. Affordable picks the upgrade, GuidedNeed tells how much to hold back, and
 * Choose weighs both against the purse. Seeing a room's panel open starts a pause in which Choose
 * declines before looking at any room.
 */
#include "app/autoplay/hire_goal.h"

#include "app/autoplay/bot_action.h"
#include "app/autoplay/bot_sight.h"
#include "app/autoplay/guide_goal.h"
#include "app/autoplay/ring_goal.h"
#include "economy/grow_updata_with_good.h"
#include "engine/time/time.h"
#include "scene/hr_room_entity_child.h"
#include "scene/trigger_component.h"
#include "world/hr_room_info.h"

namespace {

// What the guide's purchase still needs from the purse (0 when the guide waits for none).
double GuidedNeed(const BotSight& sight) {
    engine::Vector3 point;
    if (GuideGoal::Guided(false, point) == nullptr) return 0.0;
    const ProgressUIChildBase* ring = RingGoal::RingAt(sight, point);
    return ring != nullptr ? RingGoal::Left(*ring) : 0.0;
}

}  // namespace

// On equal cost the earlier entry stays, so hiring goes before work speed and work speed before
// income.
const GrowUpdataWithGood* HireGoal::Affordable(const HRRoomEntityChild& room) {
    const HRRoomInfo* data = room.Data;
    if (data == nullptr) return nullptr;
    const GrowUpdataWithGood* cheapest = nullptr;
    for (const GrowUpdataWithGood* upgrade :
         {data->Level_HireInfo(), data->Level_WorkSpeed(), data->Level_IncomeInfo()}) {
        if (upgrade == nullptr || !upgrade->CheckCanLevelUp()) continue;
        if (cheapest == nullptr ||
            upgrade->GetLevelUpCost().Count < cheapest->GetLevelUpCost().Count)
            cheapest = upgrade;
    }
    return cheapest;
}

bool HireGoal::Choose(const BotSight& sight, BotAction& action) {
    const double now = engine::Time::UnscaledTime();
    if (now - m_VisitedAt < RetrySeconds) return false;
    for (HRRoomEntityChild* room : sight.InWorld<HRRoomEntityChild>()) {
        const TriggerComponent* spot = room->Bind() != nullptr ? room->Bind()->TouchWork : nullptr;
        if (!room->Unlocked() || spot == nullptr || !spot->GetGameObject()->ActiveInHierarchy())
            continue;
        // The next call already returns at the top, so the 20 seconds run from the first sight of
        // the open panel, not from its closing.
        if (room->isOpen) {
            m_VisitedAt = now;
            return false;
        }
        const GrowUpdataWithGood* upgrade = Affordable(*room);
        // With 500 gold, a cost of 200 and 350 still needed by the guide, only 300 would remain,
        // so this room is passed over.
        if (upgrade == nullptr ||
            sight.Gold() - upgrade->GetLevelUpCost().Count < GuidedNeed(sight))
            continue;
        action = BotAction::Walk(sight.Floor(spot->GetTransform()->Position()), "hire upgrade");
        return true;
    }
    return false;
}

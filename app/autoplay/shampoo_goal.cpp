/*
 * Picks the bot's next walk for handling shampoo and reports whether there was one. Choose splits
 * on what the player carries: bottles in hand lead to a station through Neediest, or else to the
 * trash can; empty hands lead to the shelf, but only when AnyWithout finds a station that has run
 * out. Stations are located through Spot, the shelf and the can through Area, and both give null
 * when there is no place to walk to.
 */
#include "app/autoplay/shampoo_goal.h"

#include "app/autoplay/bot_action.h"
#include "app/autoplay/bot_sight.h"
#include "scene/sharmpoo_provide_child.h"
#include "scene/trash_can_child.h"
#include "scene/wash_hair_entity_child.h"

namespace {

// Null when the station has no bind or no TouchWork; Neediest and AnyWithout pass over such a
// station.
const engine::Transform* Spot(const WashHairEntityChild& station) {
    const WashHairBind* bind = station.Bind();
    if (bind == nullptr || bind->TouchWork == nullptr) return nullptr;
    return bind->TouchWork->GetTransform();
}

// The trigger area of a shelf or a trash can, nullptr while it is not shown.
template <class TPoint>
const engine::Transform* Area(const BotSight& sight) {
    // The first one shown is taken; distance is not compared here.
    for (const TPoint* point : sight.InWorld<TPoint>()) {
        const TriggerComponent* area = point->triggerComponent;
        if (area != nullptr && area->GetGameObject()->ActiveInHierarchy())
            return area->GetTransform();
    }
    return nullptr;
}

}  // namespace

const WashHairEntityChild* ShampooGoal::Neediest(const std::vector<WashHairEntityChild*>& stations,
                                                 engine::Vector3 from) {
    const WashHairEntityChild* neediest = nullptr;
    float neediestDistance = 0.f;
    for (const WashHairEntityChild* station : stations) {
        const engine::Transform* spot = Spot(*station);
        if (spot == nullptr || !station->CanAddSharmpoo()) continue;
        const float distance = (spot->Position() - from).Magnitude();
        // Fewer bottles beat distance, which only settles ties: with counts 2, 1, 1 at distances
        // 3, 9, 5 the second station replaces the first, then the third replaces the second
        // because 5 < 9.
        if (neediest == nullptr || station->SharmpooCount() < neediest->SharmpooCount() ||
            (station->SharmpooCount() == neediest->SharmpooCount() &&
             distance < neediestDistance)) {
            neediest = station;
            neediestDistance = distance;
        }
    }
    return neediest;
}

bool ShampooGoal::AnyWithout(const std::vector<WashHairEntityChild*>& stations) {
    for (const WashHairEntityChild* station : stations)
        if (Spot(*station) != nullptr && station->CanAddSharmpoo() && station->SharmpooCount() <= 0)
            return true;
    return false;
}

bool ShampooGoal::Choose(const BotSight& sight, BotAction& action) {
    const engine::Transform* player = sight.Player();
    if (player == nullptr) return false;
    const std::vector<WashHairEntityChild*> stations = sight.InWorld<WashHairEntityChild>();
    if (sight.PlayerCarried() > 0) {
        if (const WashHairEntityChild* station = Neediest(stations, player->Position())) {
            // Neediest has already skipped stations without a spot, so Spot is not null here.
            action = BotAction::Walk(sight.Floor(Spot(*station)->Position()),
                                     "shampoo to washing station " + std::to_string(station->ID()));
            return true;
        }
        const engine::Transform* can = Area<TrashCanChild>(sight);
        if (can == nullptr) return false;
        action = BotAction::Walk(sight.Floor(can->Position()), "shampoo into the trash can");
        return true;
    }
    // A station with one bottle left does not start a trip. Whenever false is returned, action is
    // left untouched.
    if (!AnyWithout(stations)) return false;
    const engine::Transform* shelf = Area<SharmpooProvideChild>(sight);
    if (shelf == nullptr) return false;
    action = BotAction::Walk(sight.Floor(shelf->Position()), "fetch shampoo");
    return true;
}

/*
 * Reads the guide's markers, picks the started event with the lowest ID that points at a place,
 * and walks there. Choose follows only what is shown, while other goals call Guided with onlyShown
 * false to learn which purchase the guide still waits for.
 */
#include "app/autoplay/guide_goal.h"

#include <vector>

#include "app/autoplay/bot_action.h"
#include "app/autoplay/bot_sight.h"
#include "app/autoplay/ring_goal.h"
#include "scene/world_entity.h"
#include "ui/guide_tip_markers.h"
#include "world/game_event_info.h"
#include "world/i_guide_set_interface.h"

GameEventInfo* GuideGoal::Guided(bool onlyShown, engine::Vector3& point) {
    // Collect may be unset; the result is then nullptr and point keeps its value, as in every case
    // without an event.
    if (!GuideTipMarkers::Collect) return nullptr;
    std::vector<GuideTipMarker> markers;
    GuideTipMarkers::Collect(markers);
    GameEventInfo* chosen = nullptr;
    IGuideSetInterface* chosenTarget = nullptr;
    for (const GuideTipMarker& marker : markers) {
        GameEventInfo* gameEvent = nullptr;
        IGuideSetInterface* target = nullptr;
        if (!marker.Read || !marker.Read(gameEvent, target) || gameEvent == nullptr ||
            target == nullptr)
            continue;
        if (gameEvent->Progress() != GameEventProgress::Start ||
            dynamic_cast<WorldEntity*>(target) != nullptr || !target->CanStartGuide(gameEvent))
            continue;
        // A player follows what is shown: the marker, or the tip's arrow.
        if (onlyShown && !target->CanShowGuideWorldUI(gameEvent) &&
            !target->CanShowGuideTip(gameEvent))
            continue;
        // The comparison is strict, so of two markers with the same event ID the first collected
        // stays.
        if (chosen == nullptr || gameEvent->GameEventID() < chosen->GameEventID()) {
            chosen = gameEvent;
            chosenTarget = target;
        }
    }
    if (chosen != nullptr) point = chosenTarget->GetGuideUIPosition(chosen, true);
    return chosen;
}

bool GuideGoal::Choose(const BotSight& sight, BotAction& action) {
    engine::Vector3 point;
    const GameEventInfo* guided = Guided(true, point);
    if (guided == nullptr) return false;
    // With 100 left on the ring and 60 gold the patient variant declines. A guided place with no
    // unpaid ring near it is walked to whatever the purse holds.
    if (m_Patient)
        if (const ProgressUIChildBase* ring = RingGoal::RingAt(sight, point))
            if (RingGoal::Left(*ring) > sight.Gold()) return false;
    action = BotAction::Walk(sight.Floor(point), "guide " + guided->GameEventName());
    return true;
}

/*
 * Answers the guide's questions about the shampoo shelf for one kept event. AddOtherGameEvent
 * stores the event and shows its marker; each guide method then builds a fresh GuideAnswer in
 * AnswerGuide and passes it to the matching GuideTargetAnswers function, so the conditions live in
 * one place. The position comes from the trigger area that the base class finds in OnShow and
 * drops in Clear.
 */
#include "scene/sharmpoo_provide_child.h"

#include "framework/runtime/saved/bindable_int_save.h"
#include "scene/current_world.h"
#include "scene/guide_marker_spawner.h"
#include "scene/guide_target_answers.h"
#include "scene/world_scene_hooks.h"
#include "world/game_event_info.h"
#include "world/wash_hair_info.h"
#include "world/world_info.h"

namespace {

// Only the first station in the list counts. Without a world record or stations the answer is
// false, so the guide does not start; a count of 0 gives true, 1 gives false.
bool FirstWashStationLacksShampoo() {
    const WorldInfo* world = CurrentWorld::Record();
    if (world == nullptr || world->WashHairInfoList().empty()) return false;
    return world->WashHairInfoList().front()->SharmpooCount().Value() <= 0;
}

}  // namespace

// Once the event is dropped, AnswerGuide treats it as foreign; the base call then detaches the
// trigger.
void SharmpooProvideChild::Clear() {
    GoSetShampooGameEventInfo = nullptr;
    ServicePointChild::Clear();
}

engine::Transform* SharmpooProvideChild::SharmpooSpawn() const {
    return Bind() != nullptr && Bind()->SharmpooSpawn != nullptr ? Bind()->SharmpooSpawn : Root();
}

// The event is stored before Show receives this object, because AnswerGuide recognises only the
// stored one.
void SharmpooProvideChild::AddOtherGameEvent(GameEventInfo* gameEvent) {
    GoSetShampooGameEventInfo = gameEvent;
    GuideMarkerSpawner::Show(gameEvent, this);
}

engine::Transform* SharmpooProvideChild::Area() const {
    return triggerComponent != nullptr ? triggerComponent->GetTransform() : Root();
}

GuideAnswer SharmpooProvideChild::AnswerGuide(GameEventInfo* gameEvent) const {
    GuideAnswer answer;
    // Events are matched by pointer. The null test is needed because the member is null too before
    // an event is added, and two nulls would otherwise match.
    if (gameEvent == nullptr || gameEvent != GoSetShampooGameEventInfo) return answer;
    answer.Handled = true;
    answer.WaitsForDelay = false;
    answer.TipFollowsTimer = false;
    answer.Start = FirstWashStationLacksShampoo();
    answer.Marker = answer.Start;
    answer.Point = Area();
    answer.Height = GuideTargetAnswers::LowHeight;
    GuideTargetAnswers::CameraTo(answer, Area());
    // Finish does not depend on Start: it turns true when the player carries something, and stays
    // false while no player is set.
    answer.Finish =
        WorldSceneHooks::Player != nullptr && WorldSceneHooks::Player->CarriesSomething();
    return answer;
}

bool SharmpooProvideChild::CanStartGuide(GameEventInfo* gameEvent) {
    return GuideTargetAnswers::CanStartGuide(gameEvent, AnswerGuide(gameEvent));
}
bool SharmpooProvideChild::CanShowGuideWorldUI(GameEventInfo* gameEvent) {
    return GuideTargetAnswers::CanShowGuideWorldUI(gameEvent, AnswerGuide(gameEvent));
}
bool SharmpooProvideChild::CanShowGuideTip(GameEventInfo* gameEvent) {
    return GuideTargetAnswers::CanShowGuideTip(gameEvent, AnswerGuide(gameEvent));
}
engine::Vector3 SharmpooProvideChild::GetGuideUIPosition(GameEventInfo* gameEvent, bool isWalk) {
    return GuideTargetAnswers::GetGuideUIPosition(gameEvent, AnswerGuide(gameEvent), isWalk,
                                                  Root());
}
float SharmpooProvideChild::GetCameraMoveNode(GameEventInfo* gameEvent,
                                              engine::Transform*& follow) {
    return GuideTargetAnswers::GetCameraMoveNode(gameEvent, AnswerGuide(gameEvent), follow);
}
bool SharmpooProvideChild::CanFinishGuide(GameEventInfo* gameEvent) {
    return GuideTargetAnswers::CanFinishGuide(gameEvent, AnswerGuide(gameEvent));
}

/*
 * Drives the marker of one guide event, from the data it is shown with until the event finishes.
 * OnShow takes over the pooled GuideUIData and resets the state of the last showing; OnUpdate then
 * checks the event's progress and asks the target whether to finish, start, move the camera and
 * show the marker. The same entity also sends the first washing and VIP customers, on show or when
 * an event message arrives. GameEvent and GuideTarget read through Data, so they give null once it
 * is released.
 */
#include "scene/guide_ui_entity.h"

#include "economy/time_keep_data.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/entity/entity_component.h"
#include "scene/customer_entrance.h"
#include "scene/guide_ui_data.h"
#include "scene/world_entity.h"
#include "scene/world_scene_hooks.h"
#include "world/game_event_info.h"
#include "world/game_event_start_event_arg.h"
#include "world/i_guide_set_interface.h"
#include "world/level_info.h"
#include "world/recover_show_game_event.h"
#include "world/world_info.h"

namespace {

using Names = ConstClassValue;
using CustomerType = ConstClassValue::CustomerType;

}  // namespace

void GuideUIEntity::OnInit(const std::any& userData) {
    EntiyLogicBindBehaviour::OnInit(userData);
    // A template without children gives no arrow; moveChild stays null and the marker is shown
    // without bobbing.
    engine::Transform* arrow =
        CachedTransform()->ChildCount() > 0 ? CachedTransform()->GetChild(0) : nullptr;
    moveChild =
        arrow != nullptr ? arrow->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
    m_Entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
}

void GuideUIEntity::OnShow(const std::any& userData) {
    EntiyLogicBindBehaviour::OnShow(userData);
    // The pointer form of any_cast gives null for another type instead of throwing, and Data is
    // then null.
    const auto* data = std::any_cast<GuideUIData*>(&userData);
    Data = data != nullptr ? *data : nullptr;
    LoomkitRuntime::EntityComponent* entities = m_Entities.Get();
    worldEntity.Reset(entities != nullptr ? entities->GetEntity<WorldEntity>() : nullptr);
    GameEventInfo* gameEvent = GameEvent();
    GameEventName = gameEvent != nullptr ? gameEvent->GameEventName() : std::string();
    // Entities can be shown again after hiding, so the camera request and the bob start over here.
    isShowLensIncident = false;
    isUp = 1;
    if (moveChild != nullptr) moveChild->AnchoredPosition(engine::Vector2(0.f, 0.f));
    // Hidden until an update finds that the target wants the marker.
    ShowMarker(false);
    Subscribe(GameEventStartEventArg::EventId(),
              Loomkit::GameEventHandler::Bind<&GuideUIEntity::OnGameEventStart>(this));
    // Comes last because it relies on the world reference and event name set above.
    SendFirstCustomers();
}

void GuideUIEntity::OnHide(bool isShutdown, const std::any& userData) {
    EntiyLogicBindBehaviour::OnHide(isShutdown, userData);
    // From here on the event handlers find a null event and do nothing.
    ReleaseData();
    worldEntity.Reset();
    GameEventName.clear();
}

void GuideUIEntity::OnDestroy() {
    // Covers an entity destroyed while still holding its data; after OnHide, Data is already null
    // and this does nothing.
    ReleaseData();
    EntiyLogicBindBehaviour::OnDestroy();
}

void GuideUIEntity::ReleaseData() {
    if (Data == nullptr) return;
    Loomkit::ReferencePool::Release(Data);
    Data = nullptr;
}

GameEventInfo* GuideUIEntity::GameEvent() const {
    return Data != nullptr ? Data->GameEventInfo : nullptr;
}

IGuideSetInterface* GuideUIEntity::GuideTarget() const {
    return Data != nullptr ? Data->GuideTarget : nullptr;
}

// A missing world, record or level info counts as level 0, which fails the level checks for the
// washing customer.
int GuideUIEntity::WorldLevel() const {
    const WorldEntity* world = worldEntity.Get();
    const WorldInfo* record = world != nullptr ? world->World() : nullptr;
    return record != nullptr && record->LevelInfo() != nullptr
               ? record->LevelInfo()->Level().Value()
               : 0;
}

// The first washing customer comes once the level-up panel after the cashier desk closes (or
// at once when the world is resumed past that); the first VIP customer when its step starts.
void GuideUIEntity::SendFirstCustomers() {
    GameEventInfo* gameEvent = GameEvent();
    if (gameEvent == nullptr) return;
    const GameEventProgress progress = gameEvent->Progress();
    if (GameEventName == Names::GameEventName_ShowFirstCustomer) {
        // Resumed with the event started and the level at 2 or more: the panel is already past, so
        // the customer comes now, at CustomSpawn.
        if (WorldLevel() > 1 && progress == GameEventProgress::Start) {
            SendCustomer(CustomerType::WashHair, true);
        } else if (progress == GameEventProgress::Init) {
            // The event has not started yet, so the customer waits for a RecoverShowGameEvent.
            Subscribe(
                RecoverShowGameEvent::EventId(),
                Loomkit::GameEventHandler::Bind<&GuideUIEntity::OnRecoverShowGameEvent>(this));
        }
    } else if (GameEventName == Names::GameEventName_ShowVipCustomer &&
               progress == GameEventProgress::Start) {
        SendCustomer(CustomerType::Vip, true);
    }
}

void GuideUIEntity::OnGameEventStart(void* sender, Loomkit::GameEventArgs& /*e*/) {
    GameEventInfo* gameEvent = GameEvent();
    // Start events of other guide events arrive here too; the sender tells which one started.
    if (gameEvent == nullptr || sender != gameEvent) return;
    if (GameEventName == Names::GameEventName_ShowVipCustomer)
        SendCustomer(CustomerType::Vip, false);
}

void GuideUIEntity::OnRecoverShowGameEvent(void* /*sender*/, Loomkit::GameEventArgs& /*e*/) {
    GameEventInfo* gameEvent = GameEvent();
    // The message can arrive before the event has started or at world level 1, and no customer is
    // sent then.
    if (gameEvent != nullptr && gameEvent->Progress() == GameEventProgress::Start &&
        WorldLevel() > 1)
        SendCustomer(CustomerType::WashHair, false);
}

void GuideUIEntity::SendCustomer(ConstClassValue::CustomerType type, bool atCustomSpawn) const {
    const WorldEntity* world = worldEntity.Get();
    const WorldBind* bind = world != nullptr ? world->Bind() : nullptr;
    if (bind == nullptr) return;
    // Customers sent while the entity is being shown use CustomSpawn; those sent from an event
    // handler use ClientSpawnUnmanage.
    CustomerEntrance::Show(type, atCustomSpawn ? bind->CustomSpawn : bind->ClientSpawnUnmanage);
}

void GuideUIEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntiyLogicBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    GameEventInfo* gameEvent = GameEvent();
    IGuideSetInterface* target = GuideTarget();
    if (gameEvent == nullptr || target == nullptr) return;
    // Progress is read afresh on each update, so an event finished in DriveStartedEvent hides its
    // marker on a following update.
    switch (gameEvent->Progress()) {
        case GameEventProgress::Init:
            ShowMarker(false);
            break;
        case GameEventProgress::Finish:
            HideForGood();
            break;
        case GameEventProgress::Start:
            DriveStartedEvent(*gameEvent, *target, elapseSeconds);
            break;
    }
}

void GuideUIEntity::DriveStartedEvent(GameEventInfo& gameEvent, IGuideSetInterface& target,
                                      float elapseSeconds) {
    // Asked before CanStartGuide, so an event whose goal is already met ends even if guidance may
    // not start.
    if (target.CanFinishGuide(&gameEvent)) {
        gameEvent.FinishGameEvent();
        return;
    }
    if (!target.CanStartGuide(&gameEvent)) {
        ShowMarker(false);
        return;
    }
    // The tip clock and the camera come before the marker check, since an event may have a tip or
    // a camera move without a marker.
    StartTipClock(gameEvent);
    AskCameraOnce(gameEvent, target);
    if (!target.CanShowGuideWorldUI(&gameEvent)) {
        ShowMarker(false);
        return;
    }
    // Set anew on each update while the marker shows, so it follows a target that moves.
    CachedTransform()->Position(target.GetGuideUIPosition(&gameEvent, false));
    ShowMarker(true);
    Bob(elapseSeconds);
}

void GuideUIEntity::StartTipClock(GameEventInfo& gameEvent) const {
    TimeKeepData* tip = gameEvent.TipTimeKeepData();
    // Only a clock still in Init is started; this runs on each update, and restarting it would
    // keep the tip from running out.
    if (tip != nullptr && tip->Type() == TimeKeepData::TimeType::Init) tip->StartClock();
}

bool GuideUIEntity::MovesCameraWhenResumed(const GameEventInfo& gameEvent) {
    const std::string& name = gameEvent.GameEventName();
    return name == Names::GameEventName_UnlockMask || name == Names::GameEventName_MaskTip ||
           name == Names::GameEventName_StopFighting;
}

void GuideUIEntity::AskCameraOnce(GameEventInfo& gameEvent, IGuideSetInterface& target) {
    if (isShowLensIncident) return;
    // Set before the target is asked, so one showing makes a single request even if no camera move
    // comes of it.
    isShowLensIncident = true;
    engine::Transform* follow = nullptr;
    const float seconds = target.GetCameraMoveNode(&gameEvent, follow);
    if (follow == nullptr || WorldSceneHooks::Camera == nullptr) return;
    // An event that may not move the camera is let through only if its name is one of the three in
    // MovesCameraWhenResumed.
    if (!gameEvent.CanMoveCamera() && !MovesCameraWhenResumed(gameEvent)) return;
    WorldSceneHooks::Camera->FollowFor(follow, seconds, CameraDelayTime, true);
}

void GuideUIEntity::Bob(float elapseSeconds) {
    if (moveChild == nullptr) return;
    // The first leg runs from 0 to BobHeight, the following ones between BobHeight and minus
    // BobHeight, as isUp flips between 1 and -1.
    const engine::Vector2 end(0.f, static_cast<float>(isUp) * BobHeight);
    const engine::Vector2 now =
        engine::Vector2::MoveTowards(moveChild->AnchoredPosition(), end, speed * elapseSeconds);
    moveChild->AnchoredPosition(now);
    // MoveTowards returns the end point itself once it is within one step, so the direction turns
    // without overshoot.
    if (now == end) isUp = -isUp;
}

void GuideUIEntity::ShowMarker(bool shown) { Visible(shown); }

void GuideUIEntity::HideForGood() {
    // Hiding goes through the entity component and not ShowMarker, which only changes visibility
    // and would leave the entity updating.
    if (LoomkitRuntime::EntityComponent* entities = m_Entities.Get()) entities->HideEntity(this);
}

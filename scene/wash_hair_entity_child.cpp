/*
 * Runs a washing station around its stock of bottles. The saved count in Data is the stock, while
 * sharmpooEntities holds handles to the bottles shown for it; PlaceStoredBottles builds the second
 * from the first, and AddSharmpoo and UseBottle change both. The stock decides the work type: with
 * none left, SetShampooState blocks the station and posts a mission, which the next delivered
 * bottle completes. Finished washes are also announced by an event, which lets the station with ID
 * 2 open its unlock point.
 */
#include "scene/wash_hair_entity_child.h"

#include "engine/assets/resources.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "scene/random_point_component.h"
#include "scene/spawn_data.h"
#include "scene/work_finish_event_arg.h"
#include "scene/world_scene_hooks.h"

namespace {

using Names = ConstClassValue;
constexpr int kCanUnlockLaterID = 2;
constexpr int kCameraUnlockID = 3;
constexpr int kFirstStationID = 1;

bool PlayerCarries() {
    return WorldSceneHooks::Player != nullptr && WorldSceneHooks::Player->CarriesSomething();
}

}  // namespace

void WashHairEntityChild::OnShow(const std::any& userData) {
    // Before the station's show, which places the stored bottles.
    m_Entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    WorkModuleChild::OnShow(userData);
    Subscribe(WorkFinishEventArg::EventId(),
              Loomkit::GameEventHandler::Bind<&WashHairEntityChild::OnWorkFinishEvent>(this));
    // Station 2 starts closed and is opened by OnWorkFinishEvent; other IDs start open.
    canUnlock = ID() != kCanUnlockLaterID;
}

// Bottles are hidden before the base clears, and a handle whose bottle is already gone is skipped.
// The saved count is left alone, so the same stock can be placed at the next show.
void WashHairEntityChild::Clear() {
    // The bottles standing here go with the station.
    if (LoomkitRuntime::EntityComponent* entities = m_Entities.Get()) {
        for (const BottleHandle& bottle : sharmpooEntities)
            if (LoomkitRuntime::EntityLogic* shown = bottle.Get()) entities->HideEntity(shown);
    }
    sharmpooEntities.clear();
    canUnlock = true;
    WorkModuleChild::Clear();
}

int WashHairEntityChild::SharmpooCount() const {
    return Data != nullptr ? Data->SharmpooCount().Value() : 0;
}

void WashHairEntityChild::ShowUnlockInfo() {
    PlaceStoredBottles();
    WorkModuleChild::ShowUnlockInfo();
}

// Without a usable set of places, bottles stand at the station's root.
engine::Transform* WashHairEntityChild::BottlePlace(int index) const {
    const RandomPointComponent* places = Bind() != nullptr ? Bind()->SharmpooParent : nullptr;
    if (places != nullptr && places->Count() > 0) return places->Item(index);
    return Root();
}

void WashHairEntityChild::PlaceStoredBottles() {
    LoomkitRuntime::EntityComponent* entities = m_Entities.Get();
    engine::GameObject* bottleTemplate =
        WorldSceneHooks::SharmpooTemplate.empty()
            ? nullptr
            : engine::Resources::LoadTemplate(WorldSceneHooks::SharmpooTemplate);
    // A list that already has bottles stops a second placing, so calling ShowUnlockInfo again adds
    // no duplicates. The tip is still refreshed.
    if (entities == nullptr || bottleTemplate == nullptr || !sharmpooEntities.empty()) {
        RefreshLackTip();
        return;
    }
    for (int i = 0; i < SharmpooCount(); ++i) {
        engine::Transform* place = BottlePlace(i);
        auto* spawn = SpawnData::Create<SpawnData>(place != nullptr ? TransformStruct(*place)
                                                                    : TransformStruct::Zero());
        LoomkitRuntime::EntityLogic* bottle = entities->ShowEntityOfType(
            ISharmpooItemInterface::LogicTypeName, ISharmpooItemInterface::EntityAssetName, Root(),
            bottleTemplate, std::any(spawn));
        if (bottle == nullptr) {
            // When no bottle comes back, the spawn data is still ours to return to the pool. The
            // loop stops there, so with a count of 3 and a failure at the second, one bottle is
            // shown and the count stays 3.
            Loomkit::ReferencePool::Release(spawn);
            break;
        }
        sharmpooEntities.emplace_back(bottle);
    }
    RefreshLackTip();
}

// Goes by the saved count, not by the bottles shown, so the tip is right even when none could be
// placed.
void WashHairEntityChild::RefreshLackTip() {
    SetObjectActive(Bind() != nullptr ? Bind()->LackSharmpooTip : nullptr, SharmpooCount() <= 0);
}

// Runs on unlock and again when a customer leaves, so an empty stock blocks the station between
// customers and not during a wash.
void WashHairEntityChild::SetShampooState() {
    if (SharmpooCount() > 0) {
        WorkType().Value(WorkTypeValue::Leisure);
        return;
    }
    WorkType().Value(WorkTypeValue::CanNotWork);
    mission.Post(MissionType::GetSharmpoo, this);
}

void WashHairEntityChild::WorkFinish() {
    WorkModuleChild::WorkFinish();
    const GameEventInfo* shampooGuide = GetOtherGameEvent(Names::GameEventName_GoGetShampoo);
    // Until the shampoo guide has begun, washes are free.
    if (shampooGuide == nullptr || HasStarted(shampooGuide)) UseBottle();
    // Fired last, so listeners find the bottle already used and the count lowered.
    WorkFinishEventArg::Fire(this, WorkFinishEventArg::Station::WashHair);
}

// The count and the list shrink separately: the count stops at 0, and the list loses its last
// handle even if that bottle no longer exists. From 3 bottles, the one at place 2 goes and the
// count becomes 2.
void WashHairEntityChild::UseBottle() {
    if (Data != nullptr && SharmpooCount() > 0) Data->SharmpooCount().Value(SharmpooCount() - 1);
    LoomkitRuntime::EntityLogic* last =
        sharmpooEntities.empty() ? nullptr : sharmpooEntities.back().Get();
    if (!sharmpooEntities.empty()) sharmpooEntities.pop_back();
    if (last == nullptr) {
        LoomkitRuntime::Log::Error("entity is invalid");
    } else if (LoomkitRuntime::EntityComponent* entities = m_Entities.Get()) {
        entities->HideEntity(last);
    }
    RefreshLackTip();
}

bool WashHairEntityChild::CanAddSharmpoo() const {
    return Unlocked() && SharmpooCount() < WashHairInfo::MaxSharmpooCount;
}

// Does not test the limit itself; CanAddSharmpoo has to be asked first.
void WashHairEntityChild::AddSharmpoo(LoomkitRuntime::EntityLogic* bottle) {
    if (bottle == nullptr) return;
    // Taken before the bottle is added, so it is the next place: with two bottles standing, the
    // new one jumps to index 2.
    const int index = static_cast<int>(sharmpooEntities.size());
    bottle->CachedTransform()->SetParent(Root(), true);
    if (auto* jumping = dynamic_cast<ISharmpooItemInterface*>(bottle)) {
        engine::Transform* place = BottlePlace(index);
        if (place != nullptr)
            jumping->JumpToPlace(TransformStruct(*place), IPickUpInterface::Space::World, nullptr);
    }
    sharmpooEntities.emplace_back(bottle);
    if (Data != nullptr) Data->SharmpooCount().Value(SharmpooCount() + 1);
    RefreshLackTip();
    // Only a waiting station is released. A bottle brought during a wash adds to the stock and
    // leaves the work type as it is.
    if (WorkType().Value() == WorkTypeValue::CanNotWork) {
        WorkType().Value(WorkTypeValue::Leisure);
        mission.Complete();
    }
}

bool WashHairEntityChild::ShowCanUnlock() {
    // Station 2 needs both its guide event begun and canUnlock set; without a guide event it may
    // show at once.
    if (ID() != kCanUnlockLaterID) return WorkModuleChild::ShowCanUnlock();
    if (UnlockGameEventInfo == nullptr) return true;
    return HasStarted(UnlockGameEventInfo) && canUnlock;
}

bool WashHairEntityChild::CanShowLevelUI() {
    bool canShow = false;
    // The result says whether the guide gate decided the matter, and canShow carries its decision.
    // Otherwise the base rule applies.
    if (GatedLevelUI(
            {Names::GameEventName_LevelCutAndHair, Names::GameEventName_UpLevelWashierAndCashier},
            canShow))
        return canShow;
    return WorkModuleChild::CanShowLevelUI();
}

void WashHairEntityChild::OnWorkFinishEvent(void*, WorkFinishEventArg& e) {
    // The sender is a kind of station, so a wash at another washing station counts too, but not
    // one finished before the unlock event began.
    if (e.Sender() == WorkFinishEventArg::Station::WashHair && HasStarted(UnlockGameEventInfo))
        canUnlock = true;
}

// The base answers first and at most one branch adds to it. The unlock and level branches also
// compare the event with this station's own, so that stations sharing an event name do not answer
// for each other.
void WashHairEntityChild::AnswerGuide(GameEventInfo* gameEvent, GuideAnswer& answer) {
    WorkModuleChild::AnswerGuide(gameEvent, answer);
    if (GuideTargetAnswers::Is(gameEvent, Names::GameEventName_UnlockWaishHair) &&
        gameEvent == UnlockGameEventInfo) {
        answer.Start = ID() != kCanUnlockLaterID || canUnlock;
        if (ID() == kCameraUnlockID) GuideTargetAnswers::CameraTo(answer, UnlockPoint());
    } else if (GuideTargetAnswers::Is(gameEvent, Names::GameEventName_LevelUpWashHair) &&
               gameEvent == LevelUpGameEventInfo) {
        answer.Start = ID() == kFirstStationID;
        if (ID() == kFirstStationID) GuideTargetAnswers::CameraTo(answer, UnlockPoint());
    } else if (GuideTargetAnswers::Is(gameEvent, Names::GameEventName_WashHairFirstCustomer)) {
        AnswerFirstService(answer, CompleteWork);
    } else if (GuideTargetAnswers::Is(gameEvent, Names::GameEventName_SetShampoo)) {
        answer.Handled = true;
        // The step starts once the player carries something and finishes as soon as this station
        // has a bottle in stock.
        answer.Start = PlayerCarries();
        answer.Marker = true;
        answer.Point = WorkSpot();
        answer.Finish = SharmpooCount() > 0;
    }
}

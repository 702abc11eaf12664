/*
 * Runs a pickup through three states: Inactive until its guide event has finished, Active while it
 * waits out a random delay, and Show while it stands on a spot with an offer. OnUpdate drives both
 * the delay and the showing through the single timeKeepData, and HideReward returns to Active so
 * that the cycle repeats. Events can also move the state: a finished guide event activates the
 * pickup and a matching reward hides it. The list of taken spots is shared by all pickups, so an
 * index stays reserved until FreeSpot removes it.
 */
#include "scene/ad_reward_entity.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/buff_type.h"
#include "economy/data_buff.h"
#include "economy/time_keep_data.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/utility/big_number.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/data/data_component.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/localization/localization_component.h"
#include "framework/runtime/ui/ui_component.h"
#include "scene/ad_reward_data.h"
#include "scene/random_point_component.h"
#include "scene/world_entity.h"
#include "scene/world_scene_hooks.h"
#include "world/ad_reward_info_data.h"
#include "world/game_event_finish_event_arg.h"
#include "world/game_event_info.h"
#include "world/get_ad_reward_event_arg.h"
#include "world/world_info.h"

using AdRewardType = ConstClassValue::AdRewardType;
using LoomkitRuntime::GameEntry;

void AdRewardEntity::OnInit(const std::any& userData) {
    EntiyLogicBindBehaviour::OnInit(userData);
    if (Bind() != nullptr && Bind()->TouchWork != nullptr) Bind()->TouchWork->SendTargetView(this);
    m_Entities = GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    m_UI = GameEntry::GetComponent<LoomkitRuntime::UIComponent>();
    m_Texts = LoomkitRuntime::LocalizationComponent::Instance();
}

void AdRewardEntity::OnShow(const std::any& userData) {
    EntiyLogicBindBehaviour::OnShow(userData);
    const auto* data = std::any_cast<AdRewardData*>(&userData);
    // The pointer form of any_cast yields null instead of throwing when the user data is of
    // another type. Without data there is no guide event, so the pickup stays Inactive.
    Data = data != nullptr ? *data : nullptr;
    LoomkitRuntime::EntityComponent* entities = m_Entities.Get();
    worldEntity.Reset(entities != nullptr ? entities->GetEntity<WorldEntity>() : nullptr);
    m_Buff = LoomkitRuntime::DataComponent::Find<GameBuff::DataBuff>();
    currentUseIndex = -1;
    isOpen = false;
    rewardValue = 0;
    // The guide event may have finished before this pickup was shown, so its progress is read here
    // rather than relying on the finish event alone.
    State = IsActivatingEventFinished() ? StateType::Active : StateType::Inactive;
    Subscribe(GameEventFinishEventArg::EventId(),
              Loomkit::GameEventHandler::Bind<&AdRewardEntity::OnGameEventFinish>(this));
    Subscribe(GetAdRewardEventArg::EventId(),
              Loomkit::GameEventHandler::Bind<&AdRewardEntity::OnGetAdReward>(this));
    Visible(false);
}

void AdRewardEntity::OnHide(bool isShutdown, const std::any& userData) {
    EntiyLogicBindBehaviour::OnHide(isShutdown, userData);
    ReleaseAll();
}

void AdRewardEntity::OnDestroy() {
    ReleaseAll();
    EntiyLogicBindBehaviour::OnDestroy();
}

// Runs from both OnHide and OnDestroy. Pointers are nulled after release, so a second call does
// not return the same object to the pool twice.
void AdRewardEntity::ReleaseAll() {
    engine::Tweens::Kill(CachedTransform());
    ReleaseTimer();
    FreeSpot();
    if (Data != nullptr) Loomkit::ReferencePool::Release(Data);
    Data = nullptr;
    worldEntity.Reset();
    State = StateType::Inactive;
    isOpen = false;
}

void AdRewardEntity::ReleaseTimer() {
    if (timeKeepData != nullptr) Loomkit::ReferencePool::Release(timeKeepData);
    timeKeepData = nullptr;
}

void AdRewardEntity::FreeSpot() {
    const auto found = std::find(useIndexList.begin(), useIndexList.end(), currentUseIndex);
    // The index is reset to -1 afterwards, so calling this again without a new spot removes
    // nothing.
    if (currentUseIndex >= 0 && found != useIndexList.end()) useIndexList.erase(found);
    currentUseIndex = -1;
}

ConstClassValue::AdRewardType AdRewardEntity::RewardType() const {
    return Bind() != nullptr ? Bind()->AdRewardType : AdRewardType::Money;
}

bool AdRewardEntity::IsActivatingEventFinished() const {
    const GameEventInfo* gameEvent = Data != nullptr ? Data->GameEventInfo : nullptr;
    return gameEvent != nullptr && gameEvent->Progress() == GameEventProgress::Finish;
}

void AdRewardEntity::OnGameEventFinish(void* /*sender*/, Loomkit::GameEventArgs& e) {
    const GameEventInfo* gameEvent = Data != nullptr ? Data->GameEventInfo : nullptr;
    if (State != StateType::Inactive || gameEvent == nullptr) return;
    // The cast relies on this handler being subscribed only under GameEventFinishEventArg's id.
    if (static_cast<GameEventFinishEventArg&>(e).Is(gameEvent->WorldID(), gameEvent->GameEventID()))
        State = StateType::Active;
}

void AdRewardEntity::OnGetAdReward(void* /*sender*/, Loomkit::GameEventArgs& e) {
    if (State == StateType::Show &&
        static_cast<GetAdRewardEventArg&>(e).AdRewardType == RewardType())
        HideReward();
}

void AdRewardEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntiyLogicBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    if (State == StateType::Active) {
        WaitToShow();
    } else if (State == StateType::Show && timeKeepData != nullptr &&
               timeKeepData->Progress() >= 1.f) {
        // The timeout does not look at isOpen, so an open offer does not keep the pickup on its
        // spot.
        HideReward();
    }
}

// Money has no buff to wait for and is never held back. Speed checks the Speed buff, any other
// type checks Auto, and missing buff data counts as not running.
bool AdRewardEntity::BuffRunning() const {
    const AdRewardType type = RewardType();
    if (type == AdRewardType::Money) return false;
    GameBuff::DataBuff* buff = m_Buff.Get();
    return buff != nullptr &&
           buff->CheckActive(type == AdRewardType::Speed ? GameBuff::BuffType::Speed
                                                         : GameBuff::BuffType::Auto);
}

void AdRewardEntity::WaitToShow() {
    // Returning before the timer is created means a new delay is not started while the buff runs.
    if (BuffRunning()) return;
    if (timeKeepData == nullptr) {
        const bool money = RewardType() == AdRewardType::Money;
        // The delay is drawn from 10 to 30 for money and from 70 to 90 for the buff offers.
        timeKeepData =
            TimeKeepData::Create(money ? engine::Random::Range(MoneyWaitMin, MoneyWaitMax)
                                       : engine::Random::Range(BuffWaitMin, BuffWaitMax),
                                 true);
    }
    if (timeKeepData->Progress() < 1.f) return;
    // ShowReward overwrites timeKeepData without releasing it, so the finished delay must go back
    // to the pool first. If no spot is free, the null pointer makes the next update draw a new
    // delay.
    ReleaseTimer();
    ShowReward();
}

// Skips the delay and the running-buff check, but still needs a free spot.
void AdRewardEntity::GM_ShowReward() {
    if (State != StateType::Active) return;
    ReleaseTimer();
    ShowReward();
}

int AdRewardEntity::ChooseSpot(int count, const std::vector<int>& used) {
    if (count <= 0) return -1;
    const int first = engine::Random::Range(0, count);
    for (int step = 0; step < count; ++step) {
        // The modulo wraps the search to the start. With count 4, first 2 and spots 2 and 3 used,
        // it tries 2, 3, then (2 + 2) % 4 = 0 and returns 0.
        const int index = (first + step) % count;
        if (std::find(used.begin(), used.end(), index) == used.end()) return index;
    }
    return -1;
}

void AdRewardEntity::ShowReward() {
    const WorldEntity* world = worldEntity.Get();
    RandomPointComponent* spots =
        world != nullptr && world->Bind() != nullptr ? world->Bind()->ADRewardSpawn : nullptr;
    // With every spot taken the pickup waits another round.
    const int spot = spots != nullptr ? ChooseSpot(spots->Count(), useIndexList) : -1;
    // A missing world, holder or spawn component also ends here, with the state still Active.
    if (spot < 0) return;
    State = StateType::Show;
    currentUseIndex = spot;
    useIndexList.push_back(spot);
    isOpen = false;
    // If the spot has no transform, the pickup is still shown, at its current position, and keeps
    // the index reserved.
    if (engine::Transform* place = spots->Item(spot)) {
        CachedTransform()->Position(place->Position());
        CachedTransform()->EulerAngles(place->EulerAngles());
    }
    // The integer range excludes its upper bound, so the offset is -5 to 4 and the showing lasts
    // 25 to 34.
    timeKeepData =
        TimeKeepData::Create(ShowTime + static_cast<float>(engine::Random::Range(-5, 5)), true);
    engine::Transform& self = *CachedTransform();
    engine::Tweens::Kill(&self);
    // The scale is set before the pickup becomes visible, so it does not appear at its previous
    // size; it then grows from 0.4 to 1.
    self.LocalScale(engine::Vector3::one() * PopScale);
    Visible(true);
    engine::Tweens::Scale(self, 1.f, ScaleTime).SetTarget(&self);
    // The label prints rewardValue for money, so the offer must be computed first.
    ComputeOffer();
    ShowLabel();
}

double AdRewardEntity::MoneyOffer(double ratePerSecond, float adRewardTime) {
    const int jitter = engine::Random::Range(-5, 5);
    // For example, a rate of 2.5 with adRewardTime 60 and jitter -3 gives 2.5 * 57 = 142.5,
    // floored to 142.
    return std::floor(ratePerSecond * (static_cast<double>(adRewardTime) + jitter));
}

void AdRewardEntity::ComputeOffer() {
    if (RewardType() != AdRewardType::Money) {
        // For both buff types the value is a duration, not an amount of gold.
        rewardValue = BuffSeconds;
        return;
    }
    const WorldEntity* world = worldEntity.Get();
    const WorldInfo* record = world != nullptr ? world->World() : nullptr;
    // Without a world record the rate is 0, and so is the offer.
    rewardValue = MoneyOffer(record != nullptr ? record->GetProduceSpeedSec() : 0.0,
                             WorldSceneHooks::AdRewardTime);
}

void AdRewardEntity::ShowLabel() {
    engine::Text* label = Bind() != nullptr ? Bind()->textTaskImageComponent : nullptr;
    if (label == nullptr) return;
    const AdRewardType type = RewardType();
    if (type == AdRewardType::Money) {
        label->SetText(Loomkit::BigNumber(rewardValue).ToString());
        return;
    }
    const char* key = type == AdRewardType::Speed ? SpeedTipKey : WorkSpeedTipKey;
    LoomkitRuntime::LocalizationComponent* localization = m_Texts.Get();
    // Without localization the raw key is shown instead of a text.
    label->SetText(localization != nullptr ? localization->GetString(key) : std::string(key));
}

void AdRewardEntity::HideReward() {
    ReleaseTimer();
    // The state changes before the shrink ends, so OpenUI already refuses the offer while the
    // pickup is disappearing.
    State = StateType::Active;
    engine::Transform& self = *CachedTransform();
    engine::Tweens::Kill(&self);
    // The spot is freed only once the shrink is complete, which keeps other pickups off it until
    // then. The callback captures this, and ReleaseAll kills the tweens on this transform when the
    // pickup hides or is destroyed.
    engine::Tweens::Scale(self, 0.f, ScaleTime).SetTarget(&self).OnComplete([this] {
        FreeSpot();
        Visible(false);
    });
}

void AdRewardEntity::OpenUI() {
    if (isOpen || State != StateType::Show) return;
    LoomkitRuntime::UIComponent* ui = m_UI.Get();
    if (ui == nullptr) return;
    isOpen = true;
    AdRewardInfoData* offer = AdRewardInfoData::Create(RewardType(), rewardValue);
    // A null result means no form took the offer, so it is returned to the pool here. isOpen stays
    // set, so another attempt waits until CloseUI or a reset clears it.
    if (ui->OpenUIFormByName(OfferFormName, std::any(offer), true) == nullptr)
        Loomkit::ReferencePool::Release(offer);
}

// Clears only the flag and does not close the form; stepping on again can open a new offer if the
// pickup is still showing.
void AdRewardEntity::CloseUI() { isOpen = false; }

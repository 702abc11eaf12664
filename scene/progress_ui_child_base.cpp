/*
 * Runs a floor spot that is paid for gradually or by watching an ad. The touch spot reports its
 * progress to RefreshProgress, which either turns it into an amount for PayIn or asks for an ad
 * once the ring is full. Derived classes supply the price, the purse and the effect of a purchase,
 * and call AttachSpot to connect the spot. OnUpdate handles visibility and the flying coins, which
 * are only for show. Clear undoes the connection and makes a pending ad reward ineffective.
 */
#include "scene/progress_ui_child_base.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/good_info.h"
#include "economy/time_keep_data.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/utility/big_number.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/data/data_component.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/entity/entity_logic.h"
#include "framework/runtime/localization/localization_component.h"
#include "scene/i_pick_up_interface.h"
#include "scene/spawn_data.h"
#include "scene/template_entity.h"
#include "scene/touch_progress_component.h"
#include "scene/world_scene_hooks.h"
#include "sdk/advertising/data_advertising.h"
#include "world/data_world.h"
#include "world/level_info.h"
#include "world/world_info.h"

namespace {

constexpr const char* kMoneyIcon = "Coin";
constexpr const char* kVideoIcon = "Video";
// Both the localization key and the text shown when no localization component is there.
constexpr const char* kAdFreeKey = "ADFree";

// Does nothing when the parent or the named child is missing, so a layout may leave out an icon.
void SetChildActive(engine::Transform* parent, const char* name, bool active) {
    if (parent == nullptr) return;
    if (engine::Transform* child = parent->Find(name)) child->GetGameObject()->SetActive(active);
}

}  // namespace

void ProgressUIChildBase::OnShow(const std::any& userData) {
    EntityChildViewBindBehaviour::OnShow(userData);
    m_Entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    m_Texts = LoomkitRuntime::LocalizationComponent::Instance();
    m_Ads = LoomkitRuntime::DataComponent::Find<DataAdvertising>();
    m_DataWorld = LoomkitRuntime::DataComponent::Find<DataWorld>();
}

void ProgressUIChildBase::AttachSpot() {
    // Only the token's lifetime matters, not its value. Replacing it also expires the callbacks of
    // ads requested before this call.
    m_AdToken = std::make_shared<char>();
    isWatchAd = false;
    const ProgressUIBind* bind = Bind();
    engine::GameObject* spot = bind != nullptr && bind->UI != nullptr ? bind->UI : nullptr;
    touchProgressComponent =
        spot != nullptr ? spot->GetComponent<TouchProgressComponent>() : nullptr;
    if (touchProgressComponent != nullptr) touchProgressComponent->SendTarget(this);
}

void ProgressUIChildBase::Clear() {
    // Another target may have been set on the spot since, and that one must stay.
    if (touchProgressComponent != nullptr && touchProgressComponent->SendTarget() == this)
        touchProgressComponent->SendTarget(nullptr);
    touchProgressComponent = nullptr;
    ReleaseCoinTimer();
    isWatchAd = false;
    // Expires the weak pointer held by a pending ad callback, which then does nothing.
    m_AdToken.reset();
    EntityChildViewBindBehaviour::Clear();
}

void ProgressUIChildBase::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntityChildViewBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    const bool visible = UIVisible();
    SetUIActive(visible);
    // Nobody stands on a hidden spot: the next time it shows is a new visit.
    if (!visible) isWatchAd = false;
    UpdateCoinEffect();
}

// A missing purse or a negative balance counts as zero, so PayIn is not given a negative amount.
double ProgressUIChildBase::PurseCount() const {
    const GoodInfo* purse = Purse();
    return purse != nullptr ? std::max(0.0, purse->Count()) : 0.0;
}

// Limits the ring to what the purse can cover. With a price of 100, 30 paid and 20 in the purse,
// the ring stops at 0.5; with 70 in the purse it may fill to 1. A price of zero or less returns
// before the division.
float ProgressUIChildBase::GetMaxProgress() {
    if (AdMode() || IsFinished()) return 1.f;
    const double price = Price();
    const double paid = PaidIn();
    const double purse = PurseCount();
    if (price <= 0 || purse >= price - paid) return 1.f;
    return static_cast<float>(std::clamp((paid + purse) / price, 0.0, 1.0));
}

bool ProgressUIChildBase::CanAddValue() {
    if (AdMode() && isWatchAd) return false;
    if (PaymentsHeld()) return false;
    return !IsFinished();
}

void ProgressUIChildBase::RefreshProgress(float currentProgress, IPickUpInterface* /*picker*/) {
    SetRing(currentProgress);
    if (AdMode()) {
        // The flag is set before the request, so later calls with a full ring do not ask for a
        // second ad during the same visit.
        if (currentProgress >= 1.f && !isWatchAd) {
            isWatchAd = true;
            RequestAd();
        }
        return;
    }
    const double price = Price();
    // The float ring times the price carries rounding noise that must not round a whole unit up.
    const double scaled = static_cast<double>(currentProgress) * price;
    // The target is rounded up to whole units: a ring at 0.333 of a price of 100 asks for 34. The
    // small deduction keeps 0.07f, which gives slightly more than 7, at 7 instead of 8. A full
    // ring uses the price itself, so no remainder is left.
    const double target =
        currentProgress >= 1.f ? price : std::min(price, std::ceil(scaled - scaled * 1e-6));
    const double paid = PaidIn();
    // Pays only the part not yet paid, limited by the purse: target 34 with 30 paid asks for 4, or
    // 3 when the purse holds 3. PaysAt lets a derived class decide when a payment is due.
    if (PaysAt(paid, target)) PayIn(std::min(std::max(0.0, target - paid), PurseCount()));
    RefreshLabel();
}

void ProgressUIChildBase::OnExit() {
    OnLeaveSpot();
    // With money the ring stays as it is, since it stands for what has been paid; an ad point
    // starts again from empty.
    if (!AdMode()) return;
    SetRing(0.f);
    SetSpotProgress(0.f);
    // Only the player stepping off ends the visit, not a customer crossing the spot.
    if (!StoodOn()) isWatchAd = false;
}

void ProgressUIChildBase::ShowAdFinish() { GrantAdReward(); }

void ProgressUIChildBase::AdWatchedAtThisVisit() {
    if (AdMode()) isWatchAd = true;
}

// The spot holds a pick-up target only while a picker is on it; OnExit uses this to tell whether
// the visit goes on.
bool ProgressUIChildBase::StoodOn() const {
    return touchProgressComponent != nullptr && touchProgressComponent->PickUpTarget() != nullptr;
}

void ProgressUIChildBase::RequestAd() {
    DataAdvertising* ads = m_Ads.Get();
    if (ads == nullptr) return;
    // The callback holds a weak pointer because a shared one would keep the token alive and defeat
    // the check. It must test the token before it touches this, as the point may have been cleared
    // while the ad ran.
    std::weak_ptr<char> alive = m_AdToken;
    ads->ShowRewardAD(
        [this, alive] {
            if (!alive.expired()) ShowAdFinish();
        },
        false);
}

void ProgressUIChildBase::SetSpotProgress(float progress) {
    if (touchProgressComponent != nullptr) touchProgressComponent->currentProgress = progress;
}

void ProgressUIChildBase::SetRing(float progress) {
    const ProgressUIBind* bind = Bind();
    if (bind == nullptr || bind->progress == nullptr) return;
    const float fill = std::clamp(progress, 0.f, 1.f);
    // The ring grows in its plane only; its height stays 1.
    bind->progress->LocalScale({fill, 1.f, fill});
}

void ProgressUIChildBase::SetUIActive(bool active) {
    const ProgressUIBind* bind = Bind();
    // OnUpdate comes here every time, so the object is switched only when its state differs.
    if (bind != nullptr && bind->UI != nullptr && bind->UI->ActiveSelf() != active)
        bind->UI->SetActive(active);
}

void ProgressUIChildBase::RefreshLabel() {
    const ProgressUIBind* bind = Bind();
    engine::GameObject* content = bind != nullptr ? bind->content : nullptr;
    if (content == nullptr) return;
    const bool ad = AdMode();
    SetChildActive(content->GetTransform(), kMoneyIcon, !ad);
    SetChildActive(content->GetTransform(), kVideoIcon, ad);
    engine::Text* label = content->GetComponentInChildren<engine::Text>(true);
    if (label == nullptr) return;
    if (ad) {
        LoomkitRuntime::LocalizationComponent* texts = m_Texts.Get();
        label->SetText(texts != nullptr ? texts->GetString(kAdFreeKey) : std::string(kAdFreeKey));
    } else {
        // Rounded up, so the label does not read 0 while a fraction is still owed: 66.5 shows as
        // 67. An overpaid price shows 0.
        label->SetText(Loomkit::BigNumber(std::ceil(std::max(0.0, Price() - PaidIn()))).ToString());
    }
}

// The experience and its flight are independent: either one happens even when the other lacks what
// it needs.
void ProgressUIChildBase::GrantBuildExp() {
    DataWorld* world = m_DataWorld.Get();
    if (world != nullptr && world->WorldInfo() != nullptr && world->WorldInfo()->LevelInfo())
        world->WorldInfo()->LevelInfo()->AddBuildExp();
    if (WorldSceneHooks::FlyBuildExp && touchProgressComponent != nullptr)
        WorldSceneHooks::FlyBuildExp(touchProgressComponent->GetTransform()->Position());
}

void ProgressUIChildBase::UpdateCoinEffect() {
    IPickUpInterface* picker =
        touchProgressComponent != nullptr ? touchProgressComponent->PickUpTarget() : nullptr;
    // Coins stop early enough for the last one to land before the ring is full, as the lead time
    // equals the jump time. At speed 0.5 the limit is 1 - 0.5 * 0.4 = 0.8.
    const bool effect =
        picker != nullptr &&
        touchProgressComponent->triggerType == ConstClassValue::TriggerType::InputMoney &&
        CanAddValue() && PurseCount() >= 1.0 && !AdMode() &&
        touchProgressComponent->speed * kCoinLeadTime + touchProgressComponent->currentProgress <=
            1.f;
    if (!effect) {
        ReleaseCoinTimer();
        return;
    }
    // Without a timer the first coin flies at once; after that a running timer holds back the next
    // one until kCoinInterval has passed.
    if (timeKeepData != nullptr && timeKeepData->Progress() < 1.f) return;
    ReleaseCoinTimer();
    timeKeepData = TimeKeepData::Create(kCoinInterval, true);
    FlyCoin(*picker);
}

// Clears the pointer after the release, so a repeated call cannot return the same timer twice.
void ProgressUIChildBase::ReleaseCoinTimer() {
    if (timeKeepData != nullptr) Loomkit::ReferencePool::Release(timeKeepData);
    timeKeepData = nullptr;
}

// Needs touchProgressComponent to be set, which holds because the picker was obtained from it.
void ProgressUIChildBase::FlyCoin(IPickUpInterface& picker) {
    auto* data = SpawnData::Create<MoneyData>(
        TransformStruct(picker.GetPickToPos(IPickUpInterface::Space::World)));
    // The coin carries no value, since the payment itself goes through PayIn.
    data->Money = 0;
    LoomkitRuntime::EntityLogic* coin = TemplateEntity::Show(
        m_Entities.Get(), MoneyLogicName, MoneyLogicName, WorldSceneHooks::MoneyTemplate,
        std::any(data));
    if (coin == nullptr) {
        Loomkit::ReferencePool::Release(data);
        return;
    }
    engine::Transform& item = *coin->CachedTransform();
    engine::Tweens::Scale(item, kCoinScale, kCoinScaleTime);
    // Watches the coin without owning it, as it may be hidden before the jump ends. The callback
    // captures no this, so it still works after the point has been cleared.
    const engine::ObjectRef<LoomkitRuntime::EntityLogic> landed(coin);
    engine::Tweens::Jump(item, touchProgressComponent->GetTransform()->Position(), kCoinJumpHeight,
                         1, kCoinJumpTime)
        .OnComplete([landed, entities = m_Entities] {
            if (LoomkitRuntime::EntityLogic* logic = landed.Get();
                logic != nullptr && entities.Get() != nullptr)
                entities->HideEntity(logic);
        });
}

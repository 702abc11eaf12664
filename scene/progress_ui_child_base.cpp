#include "scene/progress_ui_child_base.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/good_info.h"
#include "economy/time_keep_data.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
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
#include "scene/touch_progress_component.h"
#include "scene/world_scene_hooks.h"
#include "sdk/advertising/data_advertising.h"
#include "world/data_world.h"
#include "world/level_info.h"
#include "world/world_info.h"

namespace {

constexpr const char* kMoneyIcon = "Coin";
constexpr const char* kVideoIcon = "Video";
constexpr const char* kAdFreeKey = "ADFree";

template <class T>
T* DataModule() {
    auto* data = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::DataComponent>();
    return data != nullptr ? data->GetData<T>() : nullptr;
}

void SetChildActive(engine::Transform* parent, const char* name, bool active) {
    if (parent == nullptr) return;
    if (engine::Transform* child = parent->Find(name)) child->GetGameObject()->SetActive(active);
}

}  // namespace

void ProgressUIChildBase::AttachSpot() {
    m_AdToken = std::make_shared<char>();
    isWatchAd = false;
    const ProgressUIBind* bind = Bind();
    engine::GameObject* spot = bind != nullptr && bind->UI != nullptr ? bind->UI : nullptr;
    touchProgressComponent =
        spot != nullptr ? spot->GetComponent<TouchProgressComponent>() : nullptr;
    if (touchProgressComponent != nullptr) touchProgressComponent->SendTarget(this);
}

void ProgressUIChildBase::Clear() {
    if (touchProgressComponent != nullptr && touchProgressComponent->SendTarget() == this)
        touchProgressComponent->SendTarget(nullptr);
    touchProgressComponent = nullptr;
    ReleaseCoinTimer();
    isWatchAd = false;
    m_AdToken.reset();
    EntityChildViewBindBehaviour::Clear();
}

void ProgressUIChildBase::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntityChildViewBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    SetUIActive(UIVisible());
    UpdateCoinEffect();
}

double ProgressUIChildBase::PurseCount() const {
    const GoodInfo* purse = Purse();
    return purse != nullptr ? std::max(0.0, purse->Count()) : 0.0;
}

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
        if (currentProgress >= 1.f && !isWatchAd) {
            isWatchAd = true;
            RequestAd();
        }
        return;
    }
    const double price = Price();
    // The float ring times the price carries rounding noise that must not round a whole unit up.
    const double scaled = static_cast<double>(currentProgress) * price;
    const double target =
        currentProgress >= 1.f ? price : std::min(price, std::ceil(scaled - scaled * 1e-6));
    const double paid = PaidIn();
    if (PaysAt(paid, target)) PayIn(std::min(std::max(0.0, target - paid), PurseCount()));
    RefreshLabel();
}

void ProgressUIChildBase::OnExit() {
    OnLeaveSpot();
    if (!AdMode()) return;
    SetRing(0.f);
    SetSpotProgress(0.f);
}

void ProgressUIChildBase::ShowAdFinish() { GrantAdReward(); }

void ProgressUIChildBase::RequestAd() {
    auto* ads = DataModule<DataAdvertising>();
    if (ads == nullptr) return;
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
    bind->progress->LocalScale({fill, 1.f, fill});
}

void ProgressUIChildBase::SetUIActive(bool active) {
    const ProgressUIBind* bind = Bind();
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
        auto* texts = LoomkitRuntime::LocalizationComponent::Instance();
        label->SetText(texts != nullptr ? texts->GetString(kAdFreeKey) : std::string(kAdFreeKey));
    } else {
        label->SetText(Loomkit::BigNumber(std::ceil(std::max(0.0, Price() - PaidIn()))).ToString());
    }
}

void ProgressUIChildBase::GrantBuildExp() {
    auto* world = DataModule<DataWorld>();
    if (world != nullptr && world->WorldInfo() != nullptr && world->WorldInfo()->LevelInfo())
        world->WorldInfo()->LevelInfo()->AddBuildExp();
    if (WorldSceneHooks::FlyBuildExp && touchProgressComponent != nullptr)
        WorldSceneHooks::FlyBuildExp(touchProgressComponent->GetTransform()->Position());
}

void ProgressUIChildBase::UpdateCoinEffect() {
    IPickUpInterface* picker =
        touchProgressComponent != nullptr ? touchProgressComponent->PickUpTarget() : nullptr;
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
    if (timeKeepData != nullptr && timeKeepData->Progress() < 1.f) return;
    ReleaseCoinTimer();
    timeKeepData = TimeKeepData::Create(kCoinInterval, true);
    FlyCoin(*picker);
}

void ProgressUIChildBase::ReleaseCoinTimer() {
    if (timeKeepData != nullptr) Loomkit::ReferencePool::Release(timeKeepData);
    timeKeepData = nullptr;
}

void ProgressUIChildBase::FlyCoin(IPickUpInterface& picker) {
    const std::string& path = WorldSceneHooks::MoneyTemplate;
    auto* entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    if (path.empty() || entities == nullptr || !engine::TypeRegistry::IsRegistered(MoneyLogicName))
        return;
    engine::GameObject* templateObject = engine::Resources::LoadTemplate(path);
    if (templateObject == nullptr) return;
    auto* data = SpawnData::Create<MoneyData>(
        TransformStruct(picker.GetPickToPos(IPickUpInterface::Space::World)));
    data->Money = 0;
    LoomkitRuntime::EntityLogic* coin = entities->ShowEntityOfType(
        MoneyLogicName, MoneyLogicName, nullptr, templateObject, std::any(data));
    if (coin == nullptr) {
        Loomkit::ReferencePool::Release(data);
        return;
    }
    engine::Transform& item = *coin->CachedTransform();
    engine::Tweens::Scale(item, kCoinScale, kCoinScaleTime);
    const engine::ObjectRef<LoomkitRuntime::EntityLogic> landed(coin);
    engine::Tweens::Jump(item, touchProgressComponent->GetTransform()->Position(), kCoinJumpHeight,
                         1, kCoinJumpTime)
        .OnComplete([landed] {
            auto* shown =
                LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
            if (LoomkitRuntime::EntityLogic* logic = landed.Get();
                logic != nullptr && shown != nullptr)
                shown->HideEntity(logic);
        });
}

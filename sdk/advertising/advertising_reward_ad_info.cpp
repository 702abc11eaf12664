/*
 * Shows rewarded ads through the ad manager and reports loads and finished views as game events.
 * The constructor subscribes to the handler's load event, and the destructor removes that
 * subscription by its stored id. PlayAdvertising ends in one of three ways: the reward without an
 * ad, a message that no ad is ready, or an ad whose success brings the reward.
 */
#include "sdk/advertising/advertising_reward_ad_info.h"

#include <string>
#include <utility>

#include "framework/core/base/loomkit_entry.h"
#include "framework/core/events/i_event_manager.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/localization/localization_component.h"
#include "framework/runtime/ui/ui_component.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/ads_handler.h"
#include "sdk/advertising/advertising_event_args.h"

namespace {

// Takes over e: it goes to the event manager or, when there is none, straight back to the pool so
// that it is not lost.
void Fire(void* sender, Loomkit::GameEventArgs* e) {
    if (auto* events = Loomkit::LoomkitEntry::GetModule<Loomkit::IEventManager>()) {
        events->Fire(sender, e);
    } else {
        Loomkit::ReferencePool::Release(e);
    }
}

std::string NotReadyText() {
    auto* texts = LoomkitRuntime::LocalizationComponent::Instance();
    return texts != nullptr ? texts->GetString(AdvertisingRewardADInfo::NotReadyKey)
                            : std::string(AdvertisingRewardADInfo::NotReadyMessage);
}

}  // namespace

AdvertisingRewardADInfo::AdvertisingRewardADInfo() : BaseAdvertisingInfo(AdvertisingType::Reward) {
    m_LoadedSubscription = Kivrano::AdsHandler::Instance()->OnRVLoadSucceedEvent.Add(
        [this] { Fire(this, ShowAdvertisingLoadSuccessArg::Create(AdvertisingType::Reward)); });
}

AdvertisingRewardADInfo::~AdvertisingRewardADInfo() {
    // The handler may outlive the module (tests, restarts): leave it no call into a dead one.
    if (Kivrano::AdsHandler::HasInstance())
        Kivrano::AdsHandler::Instance()->OnRVLoadSucceedEvent.Remove(m_LoadedSubscription);
}

bool AdvertisingRewardADInfo::AdvertisingIsReady() {
    return Kivrano::AdManager::Instance()->IsRewardADReady();
}

void AdvertisingRewardADInfo::PlayAdvertising(bool mustShow, std::function<void()> callBack,
                                              const std::string& adType) {
    // The wrapper lets callers pass an empty callback, as DataAdvertising::ShowRewardAD(bool)
    // does; calling an empty std::function would throw.
    auto finish = [callBack = std::move(callBack)] {
        if (callBack) callBack();
    };
    // This path grants the reward at once and fires no watch event, since no ad was watched.
    if (CanPassAdvertising() && mustShow) {
        finish();
        return;
    }
    if (!Kivrano::AdManager::Instance()->IsRewardADReady()) {
        if (auto* ui = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::UIComponent>())
            ui->OpenUIFormByName(MessageForm, NotReadyText(), true);
        // The callback is not run here, so the player gets no reward and has to ask again.
        return;
    }
    Kivrano::AdManager::Instance()->ShowRewardAD(
        adType,
        [this, adType, finish] {
            // The event goes out before the reward callback. adType is copied into the lambda
            // because the caller's string may be gone by the time the ad ends.
            Fire(this, ShowWatchADSuccessEventArg::Create(adType, AdvertisingType::Reward));
            finish();
        },
        nullptr);
}

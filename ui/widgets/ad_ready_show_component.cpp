/*
 * Toggles a list of objects by rewarded-ad readiness, sampled on enable and on each load event
 * until disabling unsubscribes.
 */
#include "ui/widgets/ad_ready_show_component.h"

#include "engine/core/game_object.h"
#include "framework/runtime/data/data_component.h"
#include "sdk/advertising/advertising_event_args.h"
#include "sdk/advertising/data_advertising.h"

void AdReadyShowComponent::OnEnable() {
    m_Ads = LoomkitRuntime::DataComponent::Find<DataAdvertising>();
    Subscribe(ShowAdvertisingLoadSuccessArg::EventId(),
              Loomkit::GameEventHandler::Bind<&AdReadyShowComponent::OnAdLoaded>(this));
    // The event reports later loads only; an ad that is already loaded is picked up here.
    Refresh();
}

void AdReadyShowComponent::OnAdLoaded(void*, ShowAdvertisingLoadSuccessArg&) { Refresh(); }

void AdReadyShowComponent::Refresh() {
    DataAdvertising* ads = m_Ads.Get();
    // Without the ad module the objects are hidden.
    const bool ready = ads != nullptr && ads->RewardADReady();
    for (engine::GameObject* object : ADShowList)
        if (object != nullptr) object->SetActive(ready);
}

/*
 * Connects the SDK facade to AdManager and AdsHandler, which do the work. Install hands the facade
 * one instance; its calls then pass straight through, and the paid events of the three ad formats
 * reach the listener in one common shape.
 */
#include "sdk/ads/ad_manager_layer.h"

#include <memory>

#include "sdk/ads/ad_manager.h"
#include "sdk/ads/ads_handler.h"
#include "sdk/ads/banner_view.h"
#include "sdk/ads/desktop_ad_network.h"
#include "sdk/ads/full_screen_ad.h"
#include "sdk/bundle/sdk_bundle.h"

namespace Kivrano {
namespace {

template <class TAd>
PaidAdImpression Impression(const AdValue& value, const TAd* ad) {
    // The adapter name goes out as the address of the string inside the ad's response, or null
    // without a response. A listener that needs it after the call should copy the text.
    const ResponseInfo* response = ad != nullptr ? ad->GetResponseInfo() : nullptr;
    return {value.Value, value.CurrencyCode,
            response != nullptr ? &response->MediationAdapterClassName : nullptr};
}

}  // namespace

void AdManagerLayer::Install() { SDKBundle::InstallAdLayer(std::make_unique<AdManagerLayer>()); }

void AdManagerLayer::Init() { AdManager::Instance()->Init(); }

void AdManagerLayer::ApplySwitches(const AdSdkSwitches& switches) {
    // A handler made later reads the switches from the facade at its Init.
    if (AdsHandler::HasInstance())
        AdsHandler::Instance()->PersonalizedAds(switches.personalizedAds);
}

void AdManagerLayer::AddPaidListener(PaidListener listener) {
    AdsHandler* handler = AdsHandler::Instance();
    // Each subscription holds its own copy of the listener.
    handler->OnInterPaidEvent.Add(
        [listener](const AdValue& value, FullScreenAd* ad) { listener(Impression(value, ad)); });
    handler->OnRVPaidEvent.Add(
        [listener](const AdValue& value, FullScreenAd* ad) { listener(Impression(value, ad)); });
    handler->OnBannerPaidEvent.Add([listener](const AdValue& value, BannerView* banner) {
        listener(Impression(value, banner));
    });
}

std::string AdManagerLayer::NetworkName() const { return AdsHandler::Instance()->SDK_NAME(); }

}  // namespace Kivrano

/*
 * Passes custom events to the attribution SDK and turns paid ad impressions into revenue records.
 * Init subscribes OnPaid to the ad layer, then configures and starts the SDK; afterwards
 * impressions arrive through the listener without further calls from the game.
 */
#include "sdk/analytics/attribution_mgr.h"

#include "sdk/analytics/desktop_attribution_sdk.h"
#include "sdk/bundle/kiv_log.h"
#include "sdk/bundle/sdk_bundle.h"

namespace Kivrano {

AttributionMgr::AttributionMgr() : AttributionMgr(std::make_unique<DesktopAttributionSdk>()) {}

// Takes ownership of the given SDK, which must not be null because the methods use it unchecked.
AttributionMgr::AttributionMgr(std::unique_ptr<IAttributionSdk> sdk) : m_Sdk(std::move(sdk)) {}

void AttributionMgr::Init() {
    if (IAdLayer* ads = SDKBundle::AdLayer(); ads != nullptr && !m_Subscribed) {
        // Set only once an ad layer exists, so a later Init can still subscribe, while repeated
        // ones do not count impressions twice.
        m_Subscribed = true;
        ads->AddPaidListener([this](const PaidAdImpression& impression) { OnPaid(impression); });
    }
    // Properties and configuration come before Initialize, since the desktop SDK writes out what
    // it has collected at that moment.
    m_Sdk->SetGlobalProperty("app version", SDKBundle::ApplicationVersion);
    m_Sdk->Configure(SDKBundle::GetAttributionApiKey(), SDKBundle::GetAttributionSecretKey(),
                     SDKBundle::GetSocialAppId(), PRICE_MUL);
    m_Sdk->Initialize();
    KivLog::Log(TAG, "Attribution SDK Initialized");
}

void AttributionMgr::LogEvent(const std::string& eventName) { m_Sdk->TrackEvent(eventName, {}); }

void AttributionMgr::LogEvent(const std::string& eventName, const EventParams& properties) {
    m_Sdk->TrackEvent(eventName, properties);
}

void AttributionMgr::OnPaid(const PaidAdImpression& impression) {
    if (impression.adapterClassName == nullptr) return;
    // Micros are millionths of a currency unit: 1250000 becomes 1.25.
    const float revenue = static_cast<float>(impression.valueMicros) / 1000000.f;
    const IAdLayer* ads = SDKBundle::AdLayer();
    m_Sdk->TrackAdRevenue(ads != nullptr ? ads->NetworkName() : std::string(),
                          impression.currencyCode, static_cast<double>(revenue),
                          *impression.adapterClassName);
}

}  // namespace Kivrano

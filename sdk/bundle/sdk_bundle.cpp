/*
 * Gives the game one static entry point to the SDK layer. Event calls go on to AnalyticsManager,
 * and the getters read the settings, which load on first use. Settings, ad layer and ad switches
 * share one process-wide state, and the switches are stored there so that they reach the ad layer
 * whether they are set before or after it is installed.
 */
#include "sdk/bundle/sdk_bundle.h"

#include "sdk/analytics/analytics_manager.h"
#include "sdk/bundle/kiv_log.h"
#include "sdk/bundle/sdk_bundle_settings.h"

namespace Kivrano {
namespace {

// Owns what the static calls share. Null settings mean not loaded yet, a null adLayer means none
// is installed, and the switches keep their defaults until set.
struct BundleState {
    std::unique_ptr<SDKBundleSettings> settings;
    std::unique_ptr<IAdLayer> adLayer;
    AdSdkSwitches switches;
};

BundleState& State() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialization.
    static BundleState state;
    return state;
}

}  // namespace

// The reference stays valid until SetSettings replaces the object.
const SDKBundleSettings& SDKBundle::SDKSettings() {
    BundleState& state = State();
    if (!state.settings) {
        state.settings = SDKBundleSettings::Load();
        if (!state.settings) {
            KivLog::LogE("KivSDKBundle", "Can't find KivSDKBundle Settings file.");
            // Defaults are stored after a failed load, so later calls neither try the file again
            // nor repeat the error. From then on HasSettings is true.
            state.settings = std::make_unique<SDKBundleSettings>();
        }
    }
    return *state.settings;
}

// Destroys the previous settings, and with them every reference handed out by SDKSettings or the
// string getters. Passing null makes the next SDKSettings call load again.
void SDKBundle::SetSettings(std::unique_ptr<SDKBundleSettings> settings) {
    State().settings = std::move(settings);
}

// Only looks and never triggers a load, unlike SDKSettings.
bool SDKBundle::HasSettings() { return State().settings != nullptr; }

void SDKBundle::LevelTotalEvent() { AnalyticsManager::TrackAttributionEvent("level_Total_Count"); }

// The values go out as text in a fixed order, world first: world 2, level 15 sends "2" and "15".
void SDKBundle::GameLevelEvent(int worldID, int level) {
    AnalyticsManager::TrackCustomEvent(
        "level", std::vector<std::string>{std::to_string(worldID), std::to_string(level)});
}

// Same shape as GameLevelEvent, with the index in second place.
void SDKBundle::GameProductionEvent(int worldID, int index) {
    AnalyticsManager::TrackCustomEvent(
        "production", std::vector<std::string>{std::to_string(worldID), std::to_string(index)});
}

void SDKBundle::OnGameStarted(const std::string& level, const std::string& progression02,
                              const std::string& progression03, const EventParams& customFields,
                              bool mergeFields) {
    AnalyticsManager::TrackGameStarted(level, progression02, progression03, customFields,
                                       mergeFields);
}

// Success and failure share TrackGameFinished and differ only in its first argument.
void SDKBundle::GameSuccess(const std::string& level, const std::string& progression02,
                            const std::string& progression03, const EventParams& customFields,
                            bool mergeFields) {
    AnalyticsManager::TrackGameFinished(true, level, progression02, progression03, customFields,
                                        mergeFields);
}

void SDKBundle::GameFailed(const std::string& level, const std::string& progression02,
                           const std::string& progression03, const EventParams& customFields,
                           bool mergeFields) {
    AnalyticsManager::TrackGameFinished(false, level, progression02, progression03, customFields,
                                        mergeFields);
}

void SDKBundle::TrackCustomEvent(const std::string& eventName, const EventParams& eventProperties) {
    AnalyticsManager::TrackCustomEvent(eventName, eventProperties);
}

void SDKBundle::TrackCustomEvent(const std::string& eventName,
                                 const std::vector<std::string>& values) {
    // Too many values only log an error; the event still goes out with the full list. The cast
    // keeps the comparison between unsigned numbers.
    if (values.size() > static_cast<std::size_t>(maxEventCount)) {
        KivLog::LogE("Event Error", "More than  " + std::to_string(maxEventCount) +
                                        " events count, please use other methods!");
    }
    AnalyticsManager::TrackCustomEvent(eventName, values);
}

void SDKBundle::TrackSocialEvent(const std::string& eventName, const EventParams& eventProperties) {
    AnalyticsManager::TrackSocialEvent(eventName, eventProperties);
}

void SDKBundle::TrackSocialEvent(const std::string& eventName, const std::string& param,
                                 const std::string& value) {
    AnalyticsManager::TrackSocialEvent(eventName, param, value);
}

void SDKBundle::TrackSocialPurchaseEvent(float amount, const std::string& currency,
                                         const EventParams& eventParam) {
    AnalyticsManager::TrackSocialPurchaseEvent(amount, currency, eventParam);
}

void SDKBundle::TrackAttributionEvent(const std::string& eventName) {
    AnalyticsManager::TrackAttributionEvent(eventName);
}

void SDKBundle::TrackAttributionEvent(const std::string& eventName,
                                      const EventParams& eventProperties) {
    AnalyticsManager::TrackAttributionEvent(eventName, eventProperties);
}

// These getters go through SDKSettings, so calling one before the bootstrap has run loads the
// settings, or the defaults if there is no file.
float SDKBundle::GetInterIntervalTime() { return SDKSettings().interstitialIntervalTime; }
bool SDKBundle::IsEnableOpenIntervalTime() { return SDKSettings().enableOpenIntervalTime; }
float SDKBundle::GetFirstOpenInterIntervalTime() {
    return SDKSettings().firstOpenInterstitialIntervalTime;
}
float SDKBundle::GetOpenInterIntervalTime() { return SDKSettings().OpenInterstitialIntervalTime; }
// Returns a reference into the settings object; copy the string if it must outlive a SetSettings
// call.
const std::string& SDKBundle::GetRewardUnitID() { return SDKSettings().androidRewardAdUnitID; }
const std::string& SDKBundle::GetInterUnitID() { return SDKSettings().androidInterstitialAdUnitID; }
const std::string& SDKBundle::GetBannerUnitID() { return SDKSettings().androidBannerAdUnitID; }
bool SDKBundle::IsEnableDevMode() { return SDKSettings().enableDevMode; }
// Android and iOS have separate banner switches, and the caller picks the one for its platform.
bool SDKBundle::IsEnableAndroidBannerAd() { return SDKSettings().enableBanner; }
bool SDKBundle::IsEnableIOSBannerAd() { return SDKSettings().enableIOSBanner; }
engine::Color SDKBundle::GetBannerBGColor() { return SDKSettings().bannerBGColor; }
const std::string& SDKBundle::GetSocialAppId() { return SDKSettings().socialAppId; }
const std::string& SDKBundle::GetAttributionApiKey() { return SDKSettings().AttributionAPIkey; }
const std::string& SDKBundle::GetAttributionSecretKey() {
    return SDKSettings().AttributionSecretkey;
}
const std::string& SDKBundle::GetMediationSdkKey() { return SDKSettings().mediationSdkKey; }

// Null until a layer is installed, so callers have to check. Ownership stays here, and the pointer
// dies when InstallAdLayer replaces the layer.
IAdLayer* SDKBundle::AdLayer() { return State().adLayer.get(); }

void SDKBundle::InstallAdLayer(std::unique_ptr<IAdLayer> adLayer) {
    BundleState& state = State();
    state.adLayer = std::move(adLayer);
    // A new layer gets the current switches at once, so a consent choice made before it was
    // installed is not lost. Installing null just removes the old layer.
    if (state.adLayer) state.adLayer->ApplySwitches(state.switches);
}

const AdSdkSwitches& SDKBundle::AdSwitches() { return State().switches; }

void SDKBundle::SetAdSwitches(const AdSdkSwitches& switches) {
    BundleState& state = State();
    // Stored even without a layer: personalizedAds set to true now is handed over by a later
    // InstallAdLayer.
    state.switches = switches;
    if (state.adLayer) state.adLayer->ApplySwitches(switches);
}

}  // namespace Kivrano

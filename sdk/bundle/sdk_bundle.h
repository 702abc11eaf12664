#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "sdk/analytics/event_sink.h"
#include "sdk/bundle/ad_layer.h"
#include "sdk/bundle/sdk_bundle_settings.h"

namespace Kivrano {

// The SDK layer's facade: game and SDK code send analytics events and read the SDK settings
// here, and reach the ad layer through the interface the ads code installs.
class SDKBundle {
public:
    static constexpr const char* Version = "1.5.8";
    static constexpr int maxEventCount = 4;
    static constexpr const char* ApplicationVersion = "1.0.0";

    // Loaded from "SDKBundle/Settings" on first use; the defaults (with an error logged) when
    // the asset is missing. A malformed asset throws SDKBundleSettingsError.
    static const SDKBundleSettings& SDKSettings();
    // Tests and tools: settings of their own; nullptr loads the asset again on next use.
    static void SetSettings(std::unique_ptr<SDKBundleSettings> settings);
    static bool HasSettings();

    static void LevelTotalEvent();
    static void GameLevelEvent(int worldID, int level);
    static void GameProductionEvent(int worldID, int index);
    static void OnGameStarted(const std::string& level, const std::string& progression02 = {},
                              const std::string& progression03 = {},
                              const EventParams& customFields = {}, bool mergeFields = false);
    static void GameSuccess(const std::string& level, const std::string& progression02 = {},
                            const std::string& progression03 = {},
                            const EventParams& customFields = {}, bool mergeFields = false);
    static void GameFailed(const std::string& level, const std::string& progression02 = {},
                           const std::string& progression03 = {},
                           const EventParams& customFields = {}, bool mergeFields = false);
    static void TrackCustomEvent(const std::string& eventName, const EventParams& eventProperties);
    static void TrackCustomEvent(const std::string& eventName,
                                 const std::vector<std::string>& values);
    static void TrackSocialEvent(const std::string& eventName, const EventParams& eventProperties);
    static void TrackSocialEvent(const std::string& eventName, const std::string& param,
                                 const std::string& value);
    static void TrackSocialPurchaseEvent(float amount, const std::string& currency,
                                         const EventParams& eventParam);
    static void TrackAttributionEvent(const std::string& eventName);
    static void TrackAttributionEvent(const std::string& eventName,
                                      const EventParams& eventProperties);

    static float GetInterIntervalTime();
    static bool IsEnableOpenIntervalTime();
    static float GetFirstOpenInterIntervalTime();
    static float GetOpenInterIntervalTime();
    static const std::string& GetRewardUnitID();
    static const std::string& GetInterUnitID();
    static const std::string& GetBannerUnitID();
    static bool IsEnableDevMode();
    static bool IsEnableAndroidBannerAd();
    static bool IsEnableIOSBannerAd();
    static engine::Color GetBannerBGColor();
    static const std::string& GetSocialAppId();
    static const std::string& GetAttributionApiKey();
    static const std::string& GetAttributionSecretKey();
    static const std::string& GetMediationSdkKey();

    // The ad layer; nullptr until the ads code installs it. Installing hands it the switches
    // already set.
    static IAdLayer* AdLayer();
    static void InstallAdLayer(std::unique_ptr<IAdLayer> adLayer);
    // Kept here so that an ad layer installed or started later starts with them.
    static const AdSdkSwitches& AdSwitches();
    static void SetAdSwitches(const AdSdkSwitches& switches);
};

}  // namespace Kivrano

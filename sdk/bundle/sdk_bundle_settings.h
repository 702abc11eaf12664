#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace engine {
class JsonValue;
}

namespace Kivrano {

// A settings asset that cannot be used: names the file and the key.
class SDKBundleSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The SDK layer's settings asset: SDK keys and ids, ad intervals and switches. The keys are
// deployment values: they come with the asset, never from code, and are logged only masked.
class SDKBundleSettings {
public:
    static constexpr const char* ResourcePath = "SDKBundle/Settings";

    bool enableFPS = false;
    std::string analyticsAndroidGameKey;
    std::string analyticsAndroidSecretKey;
    std::string analyticsIosGameKey;
    std::string analyticsIosSecretKey;
    std::string socialAppId;
    std::string clientToken;
    bool enableOpenIntervalTime = true;
    float firstOpenInterstitialIntervalTime = 180.f;
    float OpenInterstitialIntervalTime = 60.f;
    float interstitialIntervalTime = 10.f;
    std::string mediationSdkKey;
    bool enableMediationAdReview = false;
    bool enableDevMode = false;
    bool enableBanner = false;
    bool enableIOSBanner = false;
    std::string androidAdsAppID;
    std::string androidRewardAdUnitID;
    std::string androidInterstitialAdUnitID;
    std::string androidBannerAdUnitID;
    std::string iOSAdsAppID;
    std::string iOSRewardAdUnitID;
    std::string iOSInterstitialAdUnitID;
    std::string iOSBannerAdUnitID;
    engine::Color bannerBGColor = engine::Color::white();
    std::string AttributionAPIkey;
    std::string AttributionSecretkey;
    std::optional<std::string> EditorIdfa;
    // Desktop: whether the consent service asks the player (the phone SDK decides by region).
    bool consentRequired = true;

    // The asset at path; nullptr when there is none. Throws SDKBundleSettingsError for an
    // asset that is not JSON, has an unknown key, a value of the wrong type or a malformed key.
    static std::unique_ptr<SDKBundleSettings> Load(std::string_view path = ResourcePath);
    static SDKBundleSettings Parse(const engine::JsonValue& json, const std::string& file);
};

}  // namespace Kivrano

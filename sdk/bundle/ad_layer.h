#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Kivrano {

// Switches of the ad SDK that the consent service sets before any ad is loaded.
struct AdSdkSwitches {
    bool pauseAppWhileBackgrounded = false;  // iOS only
    bool raiseAdEventsOnMainThread = false;
    bool personalizedAds = false;  // only once the player has agreed

    friend bool operator==(const AdSdkSwitches&, const AdSdkSwitches&) = default;
};

// One paid ad impression as the attribution service records it.
struct PaidAdImpression {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
    // The mediation adapter that served the ad; none when the ad or its response is gone.
    const std::string* adapterClassName = nullptr;
};

// The ad layer as the rest of the SDK layer reaches it; the ads code installs one at startup
// (SDKBundle::InstallAdLayer).
class IAdLayer {
public:
    using PaidListener = std::function<void(const PaidAdImpression&)>;

    virtual ~IAdLayer() = default;
    // Starts the ad handling once consent is settled (AdManager.Init).
    virtual void Init() = 0;
    virtual void ApplySwitches(const AdSdkSwitches& switches) = 0;
    // Every paid interstitial, rewarded and banner impression.
    virtual void AddPaidListener(PaidListener listener) = 0;
    // The ad network's name as the analytics and attribution services receive it.
    virtual std::string NetworkName() const = 0;
};

}  // namespace Kivrano

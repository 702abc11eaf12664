#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/ads/ad_sdk_types.h"

namespace Kivrano {

class BannerView;
class FullScreenAd;

// The ad SDK as the ad handler uses it: initialization, full-screen ad loads answered
// through a callback (an ad, or an error), banner views. Every callback arrives on the
// game's main thread, never inside the call that asked for it.
class IAdSdk {
public:
    using LoadCallback =
        std::function<void(std::shared_ptr<FullScreenAd> ad, const AdError* error)>;

    virtual ~IAdSdk() = default;

    // The network's name as the analytics and attribution services receive it.
    virtual const std::string& NetworkName() const = 0;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // Off: ads are requested without personalisation (the player declined consent).
    virtual void SetPersonalizedAds(bool personalized) = 0;
    // format is Interstitial or Rewarded.
    virtual void LoadFullScreenAd(AdFormat format, const std::string& adUnitId,
                                  LoadCallback callback) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId) = 0;
    // Once a frame with the unscaled frame time.
    virtual void Update(float realDeltaTime) = 0;
};

}  // namespace Kivrano

#pragma once

#include <functional>

#include "framework/core/base/callback_list.h"
#include "sdk/ads/ad_sdk_types.h"

namespace Kivrano {

// One loaded interstitial or rewarded ad of the ad SDK. It can be shown once; its callbacks
// are raised on the game's main thread.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual AdFormat Format() const = 0;
    virtual bool CanShowAd() const = 0;
    // onUserEarnedReward runs when a rewarded ad has been watched to its reward.
    virtual void Show(std::function<void()> onUserEarnedReward) = 0;
    virtual void Destroy() = 0;
    // Null once destroyed.
    virtual const ResponseInfo* GetResponseInfo() const = 0;

    Loomkit::CallbackList<const AdValue&> OnAdPaid;
    Loomkit::CallbackList<> OnAdFullScreenContentOpened;
    Loomkit::CallbackList<> OnAdFullScreenContentClosed;
    Loomkit::CallbackList<const AdError&> OnAdFullScreenContentFailed;
};

}  // namespace Kivrano

#pragma once

#include "framework/core/base/callback_list.h"
#include "sdk/ads/ad_sdk_types.h"

namespace Kivrano {

// A banner strip anchored at the bottom of the screen. A loaded banner shows itself.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual float GetHeightInPixels() const = 0;
    virtual const ResponseInfo* GetResponseInfo() const = 0;

    Loomkit::CallbackList<> OnBannerAdLoaded;
    Loomkit::CallbackList<const AdError&> OnBannerAdLoadFailed;
    Loomkit::CallbackList<const AdValue&> OnAdPaid;
    // Opened is the click through to the advertiser, closed the return to the game.
    Loomkit::CallbackList<> OnAdFullScreenContentOpened;
    Loomkit::CallbackList<> OnAdFullScreenContentClosed;
};

}  // namespace Kivrano

#pragma once

#include <functional>
#include <string>

#include "sdk/advertising/base_advertising_info.h"

// The rewarded kind: shows a rewarded ad when one is ready, else tells the player so; the
// reward callback runs only once the ad has been watched to its reward. Announces every
// rewarded ad that finished loading.
class AdvertisingRewardADInfo final : public BaseAdvertisingInfo {
public:
    // The toast's text: the localized text of NotReadyKey, this one without the texts.
    static constexpr const char* NotReadyMessage = "Please Wait,AD not ready";
    static constexpr const char* NotReadyKey = "AdNotReady";
    static constexpr const char* MessageForm = "UIMessage";

    AdvertisingRewardADInfo();
    ~AdvertisingRewardADInfo() override;
    AdvertisingRewardADInfo(const AdvertisingRewardADInfo&) = delete;
    AdvertisingRewardADInfo& operator=(const AdvertisingRewardADInfo&) = delete;

    bool AdvertisingIsReady() override;
    void OnUpdate(float, float) override {}
    void PlayAdvertising(bool mustShow, std::function<void()> callBack, const std::string& adType);

private:
    int m_LoadedSubscription = 0;
};

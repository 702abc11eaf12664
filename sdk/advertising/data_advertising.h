#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/core/data/data.h"
#include "sdk/advertising/advertising_interstitial.h"
#include "sdk/advertising/advertising_reward_ad_info.h"
#include "sdk/advertising/advertising_type.h"

// The game's only door to advertising: rewarded ads with a callback that grants the reward,
// interstitials where the game asks for one, and whether a rewarded ad is ready. The no-ads
// buff skips interstitials; the interstitial auto-show triggers are configured off.
class DataAdvertising final : public Loomkit::Data {
public:
    void Init() override;
    void Load() override;
    void Shutdown() override {}
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void LoadAdvertisingAutoInfo();
    void InitAutoShowADInfo(bool pressSwitch, int showPressButtonCount, bool noTouchSwitch,
                            float showNoTouchTme, bool noShowADTimeSwitch, float showNoShowADTime);
    void AddPassFun(AdvertisingType type, BaseAdvertisingInfo::PassFun passFun);

    void ShowRewardAD(bool mustShow);
    void ShowRewardAD(std::function<void()> callBack, bool mustShow);
    void ShowRewardAD(std::function<void()> callBack, const std::string& adType, bool mustShow);
    bool RewardADReady();
    void ShowInterstitialAD();

    AdvertisingInterstitial* InterstitialAD() const { return m_InterstitialAD.get(); }
    AdvertisingRewardADInfo* RewardAD() const { return m_RewardAD.get(); }

    // The button wiring's press counter: one more press towards the interstitial trigger.
    void CountButtonPress();

private:
    std::unique_ptr<AdvertisingInterstitial> m_InterstitialAD;
    std::unique_ptr<AdvertisingRewardADInfo> m_RewardAD;
};

#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/routine/routine.h"
#include "sdk/bundle/singleton_behaviour.h"

namespace Kivrano {

// What the game's ad module calls: paces interstitials (a start-up cooldown, then a minimum
// interval after each interstitial or rewarded reward), runs the rewarded flow with its
// completion shortly after the reward, and counts the ads shown (saved, with milestone
// reports).
class AdManager final : public SingletonBehaviour<AdManager> {
public:
    static constexpr const char* TAG = "[AdManager]";
    static constexpr const char* PLAYER_AD_COUNT = "PLAYER_AD_COUNT";
    static constexpr const char* PLAYER_INTERSTITIAL_AD_COUNT = "PLAYER_INTERSTITIAL_AD_COUNT";
    static constexpr const char* AD_IS_FIRST_OPEN = "AD_IS_FIRST_OPEN";
    static constexpr float kDelayRewardTime = 0.1f;

    void Init();
    void ShowInterstitialAD();
    bool IsInterstitialADReady() const;
    bool IsInterstitialCanShow() const;
    void ResetInterTime();
    bool IsRewardADReady() const;
    void ShowRewardAD(const std::string& _adName, std::function<void()> doneCallBack,
                      std::function<void()> failedCallBack);
    bool IsBannerADReady() const;
    void ShowBannerAD();
    void HideBannerAD();
    void DestoryannerAD();
    float GetBannerHeigh() const;

    int RewardAdCount() const { return m_RewardAdCount; }
    int InterstitialAdCount() const { return m_InterstitialAdCount; }
    bool IsFirstOpen() const { return m_IsFirstOpen; }

    void Update() override;
    void OnDestroy() override;
    // The interval clock with the frame's scaled delta time.
    void Tick(float deltaTime);

    float interIntervalTime = 0.f;
    float cutdownOpenTime = 0.f;
    float curInterTime = 0.f;
    bool isReadyInterTime = false;
    std::string AdName;
    std::function<void()> rewardDoneCallBack;
    std::function<void()> rewardFailedCallBack;
    const std::array<int, 5> adCountList{1, 5, 10, 15, 20};

private:
    void RewardAdCount(int count);
    void InterstitialAdCount(int count);
    void IsFirstOpen(bool value);
    void LogAdCount(const char* kind, int count) const;
    void OnInterClosed();
    void OnRewardEarned();
    void OnRewardFailed();
    engine::Routine DelayReward();

    int m_RewardAdCount = 0;
    int m_InterstitialAdCount = 0;
    bool m_IsFirstOpen = true;
    bool m_Initialized = false;
    int m_InterClosedId = 0;
    int m_RewardEarnedId = 0;
    int m_RewardFailedId = 0;
};

}  // namespace Kivrano

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "framework/core/base/callback_list.h"
#include "sdk/ads/ad_sdk_types.h"
#include "sdk/ads/i_ad_sdk.h"
#include "sdk/ads/i_house_ad_screen.h"
#include "sdk/ads/request_type.h"
#include "sdk/ads/wait_request.h"
#include "sdk/bundle/singleton_behaviour.h"

namespace Kivrano {

class BannerView;
class FullScreenAd;
enum class AnalyticsAdType;

// Owns the ad SDK: keeps one interstitial and one rewarded ad loaded (a banner on request),
// retries failed loads behind each format's back-off gate, shows ads on request and
// republishes every callback of the SDK as one of its own.
class AdsHandler final : public SingletonBehaviour<AdsHandler> {
public:
    static constexpr const char* TAG = "[AdsHandler]";
    static constexpr const char* AD_TOTAL_EVENT = "ad_aa_Total_Event";

    ~AdsHandler() override;

    // The ad SDK Init starts; without one Init makes the desktop network for this run.
    void UseSdk(std::unique_ptr<IAdSdk> sdk);
    IAdSdk* Sdk() const { return m_Sdk.get(); }
    // The ad network's name passed to the analytics ad events.
    const std::string& SDK_NAME() const;
    void PersonalizedAds(bool personalized);

    void Init();
    void LoadInterAD();
    void LoadRewardAD();
    void LoadBenner();
    bool IsInterstitialADReady() const;
    bool IsRewardADReady() const;
    void ShowInterstitialAD();
    void ShowRewardAD();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    float GetBannerHeigh() const;

    WaitRequest& Gate(RequestType type) { return waitRequestList.at(static_cast<int>(type)); }
    void Update() override;
    // The per-frame steps with the frame's delta times (tests drive them directly).
    void Tick(float deltaTime, float realDeltaTime);
    void OnDestroy() override;

    std::string rewardId;
    std::string interId;
    std::string bannerId;
    std::vector<WaitRequest> waitRequestList;
    engine::RoutineHandle CoLoadInter;
    engine::RoutineHandle CoLoadReward;
    engine::RoutineHandle CoLoadBanner;
    std::shared_ptr<FullScreenAd> interAd;
    std::shared_ptr<FullScreenAd> rewardedAd;
    std::shared_ptr<BannerView> bannerAD;
    bool IsInitSuccess = false;
    bool IsBannerLoad = false;
    bool isBannerShow = false;

    Loomkit::CallbackList<> OnADInitEvent;
    Loomkit::CallbackList<> OnInterLoadFailEvent;
    Loomkit::CallbackList<> OnInterLoadSucceedEvent;
    Loomkit::CallbackList<> OnInterShownEvent;
    Loomkit::CallbackList<> OnInterFailedToShowEvent;
    Loomkit::CallbackList<> OnInterCloseEvent;
    Loomkit::CallbackList<const AdValue&, FullScreenAd*> OnInterPaidEvent;
    Loomkit::CallbackList<> OnRVLoadSucceedEvent;
    Loomkit::CallbackList<> OnRVLoadFailedEvent;
    Loomkit::CallbackList<> OnRVShownEvent;
    Loomkit::CallbackList<> OnRVCloseEvent;
    Loomkit::CallbackList<> OnRVRewardUserEvent;
    Loomkit::CallbackList<> OnRVFailedToShowEvent;
    Loomkit::CallbackList<const AdValue&, FullScreenAd*> OnRVPaidEvent;
    Loomkit::CallbackList<> OnBannerLoadEvent;
    Loomkit::CallbackList<> OnBannerLoadFailEvent;
    Loomkit::CallbackList<> OnBannerClickEvent;
    Loomkit::CallbackList<> OnBannerShownEvent;
    Loomkit::CallbackList<> OnBannerCloseEvent;
    Loomkit::CallbackList<> OnBannerAdHideEvent;
    Loomkit::CallbackList<const AdValue&, BannerView*> OnBannerPaidEvent;

private:
    void OnSdkInitialized();
    // Starts the format's delayed loader unless one is running.
    void StartLoader(RequestType type, engine::RoutineHandle& handle);
    engine::Routine DelayedLoad(RequestType type);
    void RequestFullScreen(RequestType type);
    void RequestBanner();
    void AddRequestDelayTime(RequestType type);
    void OnInterLoaded(std::shared_ptr<FullScreenAd> ad, const AdError* error);
    void OnRewardLoaded(std::shared_ptr<FullScreenAd> ad, const AdError* error);
    void LoadFailed(RequestType type, const AdError* error);
    void RegisterInterCallbacks(FullScreenAd& ad);
    void RegisterRewardCallbacks(FullScreenAd& ad);
    void RegisterBannerCallbacks(BannerView& banner);
    void OnBannerLoaded();
    void MarkBannerShown();
    static void ReportShown(AnalyticsAdType adType, const char* placement);
    // The analytics SDK's impression-revenue listener on one ad of the unit.
    template <class TAd>
    void ListenImpressions(TAd& ad, const std::string& adUnitId);

    std::unique_ptr<IAdSdk> m_Sdk;
    std::unique_ptr<IHouseAdScreen> m_Screen;
    bool m_Personalized = false;
};

}  // namespace Kivrano

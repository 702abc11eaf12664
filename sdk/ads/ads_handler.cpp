/*
 * Loads interstitials, rewarded ads and a banner through an IAdSdk and turns their callbacks into
 * the handler's own events. A load runs as a routine that waits for its format's WaitRequest gate
 * and then sends the request; failed loads, failed shows and closes start the next one. The
 * handles keep a format from being loaded twice at once. Init comes first, since the loaders
 * refuse to start until IsInitSuccess is set, and Tick must keep running to move both the SDK and
 * the gates.
 */
#include "sdk/ads/ads_handler.h"

#include <utility>

#include "engine/app/command_line.h"
#include "engine/core/logger.h"
#include "engine/time/time.h"
#include "sdk/ads/banner_view.h"
#include "sdk/ads/desktop_ad_network.h"
#include "sdk/ads/form_house_ad_screen.h"
#include "sdk/ads/full_screen_ad.h"
#include "sdk/ads/i_ad_sdk.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/i_analytics_sdk.h"
#include "sdk/bundle/kiv_co_delegator.h"
#include "sdk/bundle/kiv_log.h"
#include "sdk/bundle/sdk_bundle.h"

namespace Kivrano {

AdsHandler::~AdsHandler() = default;

// An SDK set before Init is kept, and Init then makes no desktop network. The stored
// personalisation choice is passed on so that a replacement starts with the current one.
void AdsHandler::UseSdk(std::unique_ptr<IAdSdk> sdk) {
    m_Sdk = std::move(sdk);
    if (m_Sdk != nullptr) m_Sdk->SetPersonalizedAds(m_Personalized);
}

const std::string& AdsHandler::SDK_NAME() const {
    // Before Init, the network Init will make.
    static const std::string desktop = DesktopAdNetwork::kNetworkName;
    return m_Sdk != nullptr ? m_Sdk->NetworkName() : desktop;
}

void AdsHandler::PersonalizedAds(bool personalized) {
    m_Personalized = personalized;
    if (m_Sdk != nullptr) m_Sdk->SetPersonalizedAds(personalized);
}

void AdsHandler::Init() {
    m_Personalized = SDKBundle::AdSwitches().personalizedAds;
    if (m_Sdk == nullptr) {
        auto network = std::make_unique<DesktopAdNetwork>(
            DesktopAdSettings::ForThisRun(),
            static_cast<unsigned>(engine::CommandLine::Current().seed));
        m_Screen = std::make_unique<FormHouseAdScreen>();
        // The network gets a plain pointer, so m_Screen has to stay alive as long as the network
        // may use it.
        network->Screen(m_Screen.get());
        m_Sdk = std::move(network);
    }
    m_Sdk->SetPersonalizedAds(m_Personalized);
    // The first full-screen loads start from this callback. StartLoader ignores them while
    // IsInitSuccess is false, so the SDK has to call back after Init has finished, not from inside
    // Initialize.
    m_Sdk->Initialize([this] { OnSdkInitialized(); });
    rewardId = SDKBundle::GetRewardUnitID();
    interId = SDKBundle::GetInterUnitID();
    bannerId = SDKBundle::GetBannerUnitID();
    waitRequestList = {WaitRequest(RequestType::Inter), WaitRequest(RequestType::Reward),
                       WaitRequest(RequestType::Banner)};
    OnADInitEvent.Invoke();
    KivLog::Log(TAG, "Ads Initialized");
    // Set last, because it lets loaders start and gates tick, and these need the unit ids and the
    // gate list filled above.
    IsInitSuccess = true;
}

void AdsHandler::OnSdkInitialized() {
    KivLog::Log(TAG, "MobileAds Initialized");
    LoadInterAD();
    LoadRewardAD();
}

void AdsHandler::Update() { Tick(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime()); }

void AdsHandler::Tick(float deltaTime, float realDeltaTime) {
    // The SDK runs on real time and the gates on scaled time: with the time scale at 0, the SDK
    // still advances while waiting loads stay where they are.
    if (m_Sdk != nullptr) m_Sdk->Update(realDeltaTime);
    if (!IsInitSuccess) return;
    for (WaitRequest& gate : waitRequestList) gate.Update(deltaTime);
}

void AdsHandler::OnDestroy() {
    // The loaders run on KivCoDelegator, not on this object, and use its members when resumed, so
    // they are stopped before the handler goes. The delegator may already be gone at shutdown.
    for (engine::RoutineHandle* handle : {&CoLoadInter, &CoLoadReward, &CoLoadBanner}) {
        if (*handle && KivCoDelegator::HasInstance())
            KivCoDelegator::Instance()->StopRoutine(*handle);
        *handle = {};
    }
    SingletonBehaviour<AdsHandler>::OnDestroy();
}

void AdsHandler::LoadInterAD() { StartLoader(RequestType::Inter, CoLoadInter); }
void AdsHandler::LoadRewardAD() { StartLoader(RequestType::Reward, CoLoadReward); }

void AdsHandler::LoadBenner() {
    StartLoader(RequestType::Banner, CoLoadBanner);
    // A banner loader that asked at once has already let go of its handle.
    if (CoLoadBanner && !CoLoadBanner.IsRunning()) CoLoadBanner = {};
}

void AdsHandler::StartLoader(RequestType type, engine::RoutineHandle& handle) {
    // A held handle means a load is under way, even if its routine has ended. For the full-screen
    // formats it stays held from the wait until the SDK answers, so repeated calls in between do
    // nothing.
    if (handle || !IsInitSuccess) return;
    handle = KivCoDelegator::Instance()->RunRoutine(DelayedLoad(type));
}

engine::Routine AdsHandler::DelayedLoad(RequestType type) {
    while (!Gate(type).IsReadyRequest()) co_yield nullptr;
    if (type == RequestType::Banner) {
        RequestBanner();
    } else {
        RequestFullScreen(type);
    }
}

void AdsHandler::RequestFullScreen(RequestType type) {
    const bool inter = type == RequestType::Inter;
    std::shared_ptr<FullScreenAd>& current = inter ? interAd : rewardedAd;
    // The old ad is destroyed before the new one is requested, so the ready check for this format
    // returns false until OnInterLoaded or OnRewardLoaded stores the replacement.
    if (current != nullptr) {
        current->Destroy();
        current.reset();
    }
    if (inter) {
        m_Sdk->LoadFullScreenAd(AdFormat::Interstitial, interId,
                                [this](std::shared_ptr<FullScreenAd> ad, const AdError* error) {
                                    OnInterLoaded(std::move(ad), error);
                                });
    } else {
        m_Sdk->LoadFullScreenAd(AdFormat::Rewarded, rewardId,
                                [this](std::shared_ptr<FullScreenAd> ad, const AdError* error) {
                                    OnRewardLoaded(std::move(ad), error);
                                });
    }
    AddRequestDelayTime(type);
    KivLog::Log(TAG, inter ? "OnInterLoadEvent" : "LoadRewardedAd");
}

void AdsHandler::RequestBanner() {
    // The view is reused for later loads, and its callbacks are registered only when it is
    // created; registering them per load would repeat every event.
    if (bannerAD == nullptr) {
        bannerAD = m_Sdk->CreateBanner(bannerId);
        ListenImpressions(*bannerAD, bannerId);
        RegisterBannerCallbacks(*bannerAD);
    }
    IsBannerLoad = false;
    bannerAD->LoadAd();
    AddRequestDelayTime(RequestType::Banner);
    KivLog::Log(TAG, "OnBannerLoadEvent");
    // Released on sending, unlike the full-screen handles, which wait for the answer. A failed or
    // closed banner can then start its next load through LoadBenner.
    CoLoadBanner = {};
}

void AdsHandler::AddRequestDelayTime(RequestType type) {
    // Spaces out requests of different formats: an interstitial request delays the rewarded and
    // banner gates but not its own, whose failures are counted in LoadFailed.
    for (WaitRequest& gate : waitRequestList)
        if (gate.CurType != type) gate.AddDelayTime();
}

void AdsHandler::OnInterLoaded(std::shared_ptr<FullScreenAd> ad, const AdError* error) {
    // Must come first: LoadFailed starts the next loader, and StartLoader would refuse it while
    // this handle is held. OnRewardLoaded follows the same order.
    CoLoadInter = {};
    if (ad == nullptr || error != nullptr) {
        LoadFailed(RequestType::Inter, error);
        return;
    }
    interAd = std::move(ad);
    ListenImpressions(*interAd, interId);
    OnInterLoadSucceedEvent.Invoke();
    KivLog::Log(TAG, "OnInterLoadSucceedEvent");
    Gate(RequestType::Inter).RemoveFailTime();
    RegisterInterCallbacks(*interAd);
}

void AdsHandler::OnRewardLoaded(std::shared_ptr<FullScreenAd> ad, const AdError* error) {
    CoLoadReward = {};
    if (ad == nullptr || error != nullptr) {
        LoadFailed(RequestType::Reward, error);
        return;
    }
    rewardedAd = std::move(ad);
    ListenImpressions(*rewardedAd, rewardId);
    OnRVLoadSucceedEvent.Invoke();
    KivLog::Log(TAG, "OnRewardedAdLoadedEvent");
    Gate(RequestType::Reward).RemoveFailTime();
    RegisterRewardCallbacks(*rewardedAd);
}

// Raises the format's failure event, queues another load and then records the failure on its gate.
// A null error means that the SDK delivered no ad and gave no reason.
void AdsHandler::LoadFailed(RequestType type, const AdError* error) {
    const std::string message = error != nullptr ? error->Message : "no ad";
    switch (type) {
        case RequestType::Inter:
            OnInterLoadFailEvent.Invoke();
            KivLog::Log(TAG, "OnInterstitiaLoadlFailedEvent:" + message);
            LoadInterAD();
            break;
        case RequestType::Reward:
            OnRVLoadFailedEvent.Invoke();
            KivLog::Log(TAG, "OnRewardedAdFailedEvent:" + message);
            LoadRewardAD();
            break;
        case RequestType::Banner:
            OnBannerLoadFailEvent.Invoke();
            KivLog::Log(TAG, "OnBannerAdLoadFailedEvent:" + message);
            LoadBenner();
            break;
    }
    Gate(type).AddFailTime();
}

// Sends one show out three ways: as a custom event, as an analytics ad event with the network's
// name and as an attribution event. The banner callbacks send just the ad event.
void AdsHandler::ReportShown(AnalyticsAdType adType, const char* placement) {
    SDKBundle::TrackCustomEvent(AD_TOTAL_EVENT, std::vector<std::string>{placement});
    if (AdsHandler* handler = AdsHandler::Instance())
        AnalyticsManager::TrackAdEvent(AnalyticsAdAction::Show, adType, handler->SDK_NAME(),
                                       placement);
    SDKBundle::TrackAttributionEvent(placement);
}

template <class TAd>
void AdsHandler::ListenImpressions(TAd& ad, const std::string& adUnitId) {
    // The callback is stored in the ad itself, so it holds a plain pointer; a shared one would
    // keep the ad alive through its own event. The amount stays in micro-units: 2500 is 0.0025 of
    // the currency.
    TAd* self = &ad;
    ad.OnAdPaid.Add([this, self, adUnitId](const AdValue& value) {
        const ResponseInfo* response = self->GetResponseInfo();
        AnalyticsManager::TrackAdImpression(
            adUnitId, SDK_NAME(), response != nullptr ? response->MediationAdapterClassName : "",
            value.Value, value.CurrencyCode);
    });
}

void AdsHandler::RegisterInterCallbacks(FullScreenAd& ad) {
    FullScreenAd* self = &ad;
    ad.OnAdPaid.Add([this, self](const AdValue& value) { OnInterPaidEvent.Invoke(value, self); });
    ad.OnAdFullScreenContentOpened.Add([this] {
        ReportShown(AnalyticsAdType::Interstitial, "ad_Total_Interstitial_Showed");
        OnInterShownEvent.Invoke();
        KivLog::Log(TAG, "OnInterSucceedShownEvent");
    });
    ad.OnAdFullScreenContentFailed.Add([this](const AdError&) {
        KivLog::Log(TAG, "ad_Total_Interstitial_FailedShow");
        OnInterFailedToShowEvent.Invoke();
        LoadInterAD();
    });
    ad.OnAdFullScreenContentClosed.Add([this] {
        // Listeners run before the reload, so AdManager has restarted its interval by the time the
        // next request is queued.
        OnInterCloseEvent.Invoke();
        KivLog::Log(TAG, "OnInterClosedEvent");
        LoadInterAD();
    });
}

void AdsHandler::RegisterRewardCallbacks(FullScreenAd& ad) {
    FullScreenAd* self = &ad;
    ad.OnAdPaid.Add([this, self](const AdValue& value) { OnRVPaidEvent.Invoke(value, self); });
    ad.OnAdFullScreenContentOpened.Add([this] {
        OnRVShownEvent.Invoke();
        ReportShown(AnalyticsAdType::RewardedVideo, "ad_Total_Reward_Showed");
        KivLog::Log(TAG, "OnRewardedAdDisplayedEvent");
    });
    ad.OnAdFullScreenContentFailed.Add([this](const AdError&) {
        // AdManager answers this event by running the caller's failure callback. Closing raises a
        // different event and says nothing about whether the reward was earned; that comes from
        // the callback given to Show.
        OnRVFailedToShowEvent.Invoke();
        LoadRewardAD();
    });
    ad.OnAdFullScreenContentClosed.Add([this] {
        OnRVCloseEvent.Invoke();
        KivLog::Log(TAG, "OnRewardedAdClosed");
        LoadRewardAD();
    });
}

void AdsHandler::RegisterBannerCallbacks(BannerView& banner) {
    BannerView* self = &banner;
    banner.OnBannerAdLoaded.Add([this] { OnBannerLoaded(); });
    banner.OnBannerAdLoadFailed.Add(
        [this](const AdError& error) { LoadFailed(RequestType::Banner, &error); });
    // For a banner, opened content means that the player clicked it. Its show is therefore
    // reported from OnAdPaid below, once per paid impression.
    banner.OnAdFullScreenContentOpened.Add([this] {
        KivLog::Log(TAG, "OnBannerAdOpened");
        OnBannerClickEvent.Invoke();
    });
    banner.OnAdFullScreenContentClosed.Add([this] {
        KivLog::Log(TAG, "OnBannerAdClosed");
        IsBannerLoad = false;
        OnBannerCloseEvent.Invoke();
        LoadBenner();
    });
    banner.OnAdPaid.Add([this, self](const AdValue& value) {
        OnBannerPaidEvent.Invoke(value, self);
        AnalyticsManager::TrackAdEvent(AnalyticsAdAction::Show, AnalyticsAdType::Banner, SDK_NAME(),
                                       "ad_Total_Banner_Showed");
        engine::Logger::Info("OnBannerAdShow event");
    });
}

void AdsHandler::OnBannerLoaded() {
    IsBannerLoad = true;
    // A finished load marks the banner as shown without calling Show, and ShowBanner then returns
    // at once until HideBanner or DestroyBanner clears the mark.
    if (!isBannerShow) MarkBannerShown();
    OnBannerLoadEvent.Invoke();
    KivLog::Log(TAG, "OnBannerAdLoadedEvent");
}

void AdsHandler::MarkBannerShown() {
    isBannerShow = true;
    KivLog::Log(TAG, "bannerAD show");
    OnBannerShownEvent.Invoke();
}

bool AdsHandler::IsInterstitialADReady() const {
    // Holding an ad is not enough; the ad itself must still say that it can be shown.
    return interAd != nullptr && interAd->CanShowAd();
}

bool AdsHandler::IsRewardADReady() const {
    return rewardedAd != nullptr && rewardedAd->CanShowAd();
}

void AdsHandler::ShowInterstitialAD() {
    // Without a usable ad the call shows nothing and asks for a load instead, which has no effect
    // if one is already under way. ShowRewardAD does the same.
    if (!IsInterstitialADReady()) {
        LoadInterAD();
        return;
    }
    interAd->Show({});
}

void AdsHandler::ShowRewardAD() {
    if (!IsRewardADReady()) {
        LoadRewardAD();
        return;
    }
    rewardedAd->Show([this] {
        OnRVRewardUserEvent.Invoke();
        KivLog::Log(TAG, "OnRewardedAdReceivedRewardEvent");
    });
}

void AdsHandler::ShowBanner() {
    if (isBannerShow) return;
    // OnSdkInitialized loads no banner, so the first call normally ends here, and OnBannerLoaded
    // completes the show when the ad arrives.
    if (!IsBannerLoad || bannerAD == nullptr) {
        isBannerShow = false;
        LoadBenner();
        return;
    }
    bannerAD->Show();
    MarkBannerShown();
}

void AdsHandler::HideBanner() {
    // The view and IsBannerLoad are kept, so a later ShowBanner can bring back the same ad without
    // a new request. DestroyBanner drops both, and the next show has to load again.
    if (bannerAD != nullptr) bannerAD->Hide();
    isBannerShow = false;
    OnBannerAdHideEvent.Invoke();
}

void AdsHandler::DestroyBanner() {
    if (bannerAD == nullptr) return;
    bannerAD->Destroy();
    bannerAD.reset();
    IsBannerLoad = false;
    isBannerShow = false;
}

float AdsHandler::GetBannerHeigh() const {
    // Without a view the height is 50, the same value AdManager returns when there is no handler,
    // so a layout gets a usable number before the first banner.
    return bannerAD != nullptr ? bannerAD->GetHeightInPixels() : 50.f;
}

}  // namespace Kivrano

/*
 * Decides when an interstitial may appear and carries a rewarded ad's callbacks from request to
 * outcome, leaving the ads themselves to AdsHandler. Init restores the saved counts, subscribes to
 * the handler and starts it; Update then runs the clock that raises isReadyInterTime. Showing or
 * closing an interstitial, a paid-out reward and ResetInterTime lower that flag and restart the
 * interval.
 */
#include "sdk/ads/ad_manager.h"

#include <algorithm>
#include <utility>

#include "engine/prefs/player_prefs.h"
#include "engine/time/time.h"
#include "framework/core/utility/utility_text.h"
#include "sdk/ads/ads_handler.h"
#include "sdk/bundle/kiv_log.h"
#include "sdk/bundle/sdk_bundle.h"

namespace Kivrano {

void AdManager::Init() {
    // The consent callback may come twice; the ads start once.
    if (std::exchange(m_Initialized, true)) return;
    m_RewardAdCount = engine::PlayerPrefs::GetInt(PLAYER_AD_COUNT, 0);
    m_InterstitialAdCount = engine::PlayerPrefs::GetInt(PLAYER_INTERSTITIAL_AD_COUNT, 0);
    IsFirstOpen(engine::PlayerPrefs::GetInt(AD_IS_FIRST_OPEN, 1) == 1);
    if (SDKBundle::IsEnableOpenIntervalTime()) {
        const float open = m_IsFirstOpen ? SDKBundle::GetFirstOpenInterIntervalTime()
                                         : SDKBundle::GetOpenInterIntervalTime();
        interIntervalTime = open;
        cutdownOpenTime = open;
        // Cleared once its interval has been picked, so the next run takes the ordinary opening
        // interval. The getter also returns false for the rest of this session.
        IsFirstOpen(false);
        engine::PlayerPrefs::Save();
    } else {
        interIntervalTime = SDKBundle::GetInterIntervalTime();
    }
    // The clock starts full. With an opening time of 60 and a normal interval of 30, the first
    // interstitial is ready in the tick that ends the cooldown; with 20 and 30 it takes about 10
    // seconds more.
    curInterTime = interIntervalTime;

    AdsHandler* handler = AdsHandler::Instance();
    m_InterClosedId = handler->OnInterCloseEvent.Add([this] { OnInterClosed(); });
    m_RewardEarnedId = handler->OnRVRewardUserEvent.Add([this] { OnRewardEarned(); });
    m_RewardFailedId = handler->OnRVFailedToShowEvent.Add([this] { OnRewardFailed(); });
    handler->Init();
}

void AdManager::OnDestroy() {
    if (AdsHandler::HasInstance()) {
        AdsHandler* handler = AdsHandler::Instance();
        handler->OnInterCloseEvent.Remove(m_InterClosedId);
        handler->OnRVRewardUserEvent.Remove(m_RewardEarnedId);
        handler->OnRVFailedToShowEvent.Remove(m_RewardFailedId);
    }
    SingletonBehaviour<AdManager>::OnDestroy();
}

void AdManager::Update() { Tick(engine::Time::DeltaTime()); }

void AdManager::Tick(float deltaTime) {
    // Time does not count before the handler is initialised, nor while an interstitial is already
    // due.
    if (!AdsHandler::HasInstance() || !AdsHandler::Instance()->IsInitSuccess || isReadyInterTime)
        return;
    if (cutdownOpenTime > 0.f) {
        cutdownOpenTime -= deltaTime;
        if (cutdownOpenTime > 0.f) return;
        cutdownOpenTime = 0.f;
        interIntervalTime = SDKBundle::GetInterIntervalTime();
    }
    curInterTime += deltaTime;
    if (curInterTime >= interIntervalTime) {
        curInterTime = 0.f;
        isReadyInterTime = true;
    }
}

void AdManager::ShowInterstitialAD() {
    if (cutdownOpenTime > 0.f) {
        KivLog::Log(TAG, "Skip Inter, CutDown Open Time");
        return;
    }
    if (!isReadyInterTime) {
        KivLog::Log(TAG, "Skip Inter, Interval Time Not Reached");
        return;
    }
    if (!IsInterstitialADReady()) return;
    AdsHandler::Instance()->ShowInterstitialAD();
    InterstitialAdCount(m_InterstitialAdCount + 1);
    // The interval restarts here and again in OnInterClosed, so time spent with the ad open does
    // not shorten the next wait.
    curInterTime = 0.f;
    isReadyInterTime = false;
}

bool AdManager::IsInterstitialADReady() const {
    return AdsHandler::HasInstance() && AdsHandler::Instance()->IsInterstitialADReady();
}

bool AdManager::IsInterstitialCanShow() const {
    return cutdownOpenTime <= 0.f && isReadyInterTime && IsInterstitialADReady();
}

void AdManager::ResetInterTime() {
    curInterTime = 0.f;
    isReadyInterTime = false;
}

bool AdManager::IsRewardADReady() const {
    return AdsHandler::HasInstance() && AdsHandler::Instance()->IsRewardADReady();
}

void AdManager::ShowRewardAD(const std::string& _adName, std::function<void()> doneCallBack,
                             std::function<void()> failedCallBack) {
    // Without a ready ad neither callback is stored or called, so a caller that needs an answer
    // asks IsRewardADReady first.
    if (!IsRewardADReady()) return;
    AdName = _adName;
    // Stored before the handler is called, because its earned and failed events look for them
    // here.
    rewardDoneCallBack = std::move(doneCallBack);
    rewardFailedCallBack = std::move(failedCallBack);
    SDKBundle::TrackCustomEvent(
        AdsHandler::AD_TOTAL_EVENT,
        std::vector<std::string>{"ad_aa_Reward_Showed:ad_" + AdName + "_Reward_Showed"});
    AdsHandler::Instance()->ShowRewardAD();
}

void AdManager::OnInterClosed() {
    curInterTime = 0.f;
    isReadyInterTime = false;
}

void AdManager::OnRewardEarned() {
    RewardAdCount(m_RewardAdCount + 1);
    AdName.clear();
    StartRoutine(DelayReward());
}

engine::Routine AdManager::DelayReward() {
    co_yield engine::WaitForSeconds{kDelayRewardTime};
    // The member is emptied before the call, so a callback that starts another rewarded ad can
    // store its own without having it wiped.
    if (std::function<void()> done = std::exchange(rewardDoneCallBack, {})) done();
    curInterTime = 0.f;
    isReadyInterTime = false;
}

void AdManager::OnRewardFailed() {
    if (std::function<void()> failed = std::exchange(rewardFailedCallBack, {})) failed();
}

bool AdManager::IsBannerADReady() const {
    return AdsHandler::HasInstance() && AdsHandler::Instance()->IsBannerLoad;
}

void AdManager::ShowBannerAD() { AdsHandler::Instance()->ShowBanner(); }
void AdManager::HideBannerAD() { AdsHandler::Instance()->HideBanner(); }
void AdManager::DestoryannerAD() { AdsHandler::Instance()->DestroyBanner(); }

float AdManager::GetBannerHeigh() const {
    return AdsHandler::HasInstance() ? AdsHandler::Instance()->GetBannerHeigh() : 50.f;
}

void AdManager::RewardAdCount(int count) {
    m_RewardAdCount = count;
    engine::PlayerPrefs::SetInt(PLAYER_AD_COUNT, count);
    LogAdCount("Reward", count);
}

void AdManager::InterstitialAdCount(int count) {
    m_InterstitialAdCount = count;
    engine::PlayerPrefs::SetInt(PLAYER_INTERSTITIAL_AD_COUNT, count);
    LogAdCount("Interstitial", count);
}

void AdManager::IsFirstOpen(bool value) {
    m_IsFirstOpen = value;
    // Init treats 1, or no saved value, as a first open; -1 marks that one has passed.
    engine::PlayerPrefs::SetInt(AD_IS_FIRST_OPEN, value ? 1 : -1);
}

void AdManager::LogAdCount(const char* kind, int count) const {
    // Reports on an exact match: a count of 5 sends "ad_Reward_Count_5", a count of 6 sends
    // nothing. The counts are saved, so the milestones run across sessions.
    if (std::find(adCountList.begin(), adCountList.end(), count) == adCountList.end()) return;
    SDKBundle::TrackAttributionEvent(
        Loomkit::Utility::Text::Format("ad_{0}_Count_{1}", std::string(kind), count));
}

}  // namespace Kivrano

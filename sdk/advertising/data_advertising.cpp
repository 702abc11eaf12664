/*
 * Owns the interstitial and rewarded ad objects and passes the game's ad calls on to them. Load
 * creates both, configures the auto-show triggers and installs the no-ads buff as the skip rule.
 * OnUpdate and CountButtonPress tolerate missing objects and may run before Load; the show calls,
 * RewardADReady, AddPassFun and InitAutoShowADInfo do not, so they need Load first.
 */
#include "sdk/advertising/data_advertising.h"

#include <utility>

#include "economy/buff_type.h"
#include "economy/data_buff.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/data/i_data_node_manager.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/data/data_component.h"

using LoomkitRuntime::Log;

void DataAdvertising::Init() { Log::Info("Init DataAdvertising"); }

void DataAdvertising::Load() {
    Log::Info("Load DataAdvertising");
    IsLoaded(true);
    // The data node module must already be available, because its pointer is dereferenced here.
    m_InterstitialAD = std::make_unique<AdvertisingInterstitial>(
        *Loomkit::LoomkitEntry::GetModule<Loomkit::IDataNodeManager>());
    m_RewardAD = std::make_unique<AdvertisingRewardADInfo>();
    // Has to come last: it calls into both objects without checking them.
    LoadAdvertisingAutoInfo();
}

void DataAdvertising::LoadAdvertisingAutoInfo() {
    // Needed even with every switch off, because this call also binds the interstitial's values;
    // unbound, its setters would drop later writes.
    InitAutoShowADInfo(false, 0, false, 0.f, false, 0.f);
    // The buff is looked up each time the rule is asked, so the answer follows the buff as it
    // starts and ends. If the data component or the buff data is missing, nothing is skipped.
    auto noAdActive = [] {
        auto* data = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::DataComponent>();
        auto* buff = data != nullptr ? data->GetData<GameBuff::DataBuff>() : nullptr;
        return buff != nullptr && buff->CheckActive(GameBuff::BuffType::NoAD);
    };
    AddPassFun(AdvertisingType::Reward, noAdActive);
    AddPassFun(AdvertisingType::InterstitialAD, noAdActive);
}

void DataAdvertising::InitAutoShowADInfo(bool pressSwitch, int showPressButtonCount,
                                         bool noTouchSwitch, float showNoTouchTme,
                                         bool noShowADTimeSwitch, float showNoShowADTime) {
    m_InterstitialAD->InitAutoShowADInfo(pressSwitch, showPressButtonCount, noTouchSwitch,
                                         showNoTouchTme, noShowADTimeSwitch, showNoShowADTime);
}

// A type matches at most one branch, so passFun is moved from only once; None and Banner are
// ignored.
void DataAdvertising::AddPassFun(AdvertisingType type, BaseAdvertisingInfo::PassFun passFun) {
    if (type == AdvertisingType::InterstitialAD) m_InterstitialAD->AddPassFun(std::move(passFun));
    if (type == AdvertisingType::Reward) m_RewardAD->AddPassFun(std::move(passFun));
}

void DataAdvertising::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Data::OnUpdate(elapseSeconds, realElapseSeconds);
    if (m_InterstitialAD != nullptr) m_InterstitialAD->OnUpdate(elapseSeconds, realElapseSeconds);
    if (m_RewardAD != nullptr) m_RewardAD->OnUpdate(elapseSeconds, realElapseSeconds);
}

void DataAdvertising::ShowRewardAD(bool mustShow) { ShowRewardAD(nullptr, "", mustShow); }

void DataAdvertising::ShowRewardAD(std::function<void()> callBack, bool mustShow) {
    ShowRewardAD(std::move(callBack), "", mustShow);
}

void DataAdvertising::ShowRewardAD(std::function<void()> callBack, const std::string& adType,
                                   bool mustShow) {
    // Runs before the outcome is known, so even a request that finds no ad ready restarts the
    // interstitial timers.
    m_InterstitialAD->ResetCount();
    m_RewardAD->PlayAdvertising(mustShow, std::move(callBack), adType);
}

bool DataAdvertising::RewardADReady() { return m_RewardAD->AdvertisingIsReady(); }

void DataAdvertising::ShowInterstitialAD() { m_InterstitialAD->PlayAdvertising(); }

// Reads the stored count and leaves the decision to the setter: a count of 4 is passed on as 5,
// which is stored, triggers an ad, or is dropped when the press switch is off.
void DataAdvertising::CountButtonPress() {
    if (m_InterstitialAD != nullptr)
        m_InterstitialAD->PressButtonCount(m_InterstitialAD->PressButtonCount() + 1);
}

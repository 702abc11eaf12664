/*
 * Keeps the interstitial triggers' settings and counters in data nodes and asks the ad manager for
 * an ad when one is due. The constructor creates the nodes, and InitAutoShowADInfo binds pointers
 * to them; until it has run, reads give zero or false and writes are dropped. Presses arrive
 * through the PressButtonCount setter and time through OnUpdate, and both lead to PlayAdvertising,
 * which applies the skip rule.
 */
#include "sdk/advertising/advertising_interstitial.h"

#include "framework/core/data/i_data_node_manager.h"
#include "framework/core/utility/utility_text.h"
#include "sdk/ads/ad_manager.h"

namespace {

// The key "NoTouchSwitch" becomes "Adverstising_NoTouchSwitch". Default and Bind must use the same
// key and the same value type to reach the same node.
std::string NodeName(const char* key) {
    return Loomkit::Utility::Text::Format(AdvertisingInterstitial::NodePath, std::string(key));
}

}  // namespace

AdvertisingInterstitial::AdvertisingInterstitial(Loomkit::IDataNodeManager& nodes)
    : BaseAdvertisingInfo(AdvertisingType::InterstitialAD), m_Nodes(&nodes) {
    Default<bool>("PressSwitchStr", false);
    Default<int>("PressButtonCount", 0);
    Default<int>("ShowPressButtonCount", 0);
    Default<bool>("NoTouchSwitch", false);
    Default<float>("CurrentNoTouchTime", 0.f);
    Default<float>("ShowNoTouchTme", 0.f);
    Default<bool>("NoShowADTimeSwitch", false);
    Default<float>("CurrentNoShowADTime", 0.f);
    Default<float>("ShowNoShowADTime", 0.f);
}

template <class T>
void AdvertisingInterstitial::Default(const char* key, const T& value) {
    m_Nodes->SetData(NodeName(key), Value<T>::Create(value));
}

template <class T>
AdvertisingInterstitial::Value<T>* AdvertisingInterstitial::Bind(const char* key) const {
    return m_Nodes->GetData<Value<T>>(NodeName(key));
}

void AdvertisingInterstitial::InitAutoShowADInfo(bool pressSwitch, int showPressButtonCount,
                                                 bool noTouchSwitch, float showNoTouchTme,
                                                 bool noShowADTimeSwitch, float showNoShowADTime) {
    m_PressSwitch = Bind<bool>("PressSwitchStr");
    m_PressButtonCount = Bind<int>("PressButtonCount");
    m_ShowPressButtonCount = Bind<int>("ShowPressButtonCount");
    m_NoTouchSwitch = Bind<bool>("NoTouchSwitch");
    m_CurrentNoTouchTime = Bind<float>("CurrentNoTouchTime");
    m_ShowNoTouchTme = Bind<float>("ShowNoTouchTme");
    m_NoShowADTimeSwitch = Bind<bool>("NoShowADTimeSwitch");
    m_CurrentNoShowADTime = Bind<float>("CurrentNoShowADTime");
    m_ShowNoShowADTime = Bind<float>("ShowNoShowADTime");
    // The setters write through the pointers bound above, so they have to come after the binding.
    PressSwitch(pressSwitch);
    ShowPressButtonCount(showPressButtonCount);
    NoTouchSwitch(noTouchSwitch);
    ShowNoTouchTme(showNoTouchTme);
    NoShowADTimeSwitch(noShowADTimeSwitch);
    ShowNoShowADTime(showNoShowADTime);
}

void AdvertisingInterstitial::PressButtonCount(int value) {
    if (!PressSwitch()) return;
    if (value >= ShowPressButtonCount()) {
        // Zeroed before the request, so a new round starts even if the skip rule drops this ad.
        // With a threshold of 3, values 1 and 2 are stored and 3 lands here.
        Write(m_PressButtonCount, 0);
        PlayAdvertising();
        return;
    }
    Write(m_PressButtonCount, value);
}

void AdvertisingInterstitial::OnUpdate(float elapseSeconds, float) {
    RunTimer(NoTouchSwitch(), m_CurrentNoTouchTime, ShowNoTouchTme(), elapseSeconds);
    RunTimer(NoShowADTimeSwitch(), m_CurrentNoShowADTime, ShowNoShowADTime(), elapseSeconds);
}

void AdvertisingInterstitial::RunTimer(bool on, Value<float>* current, float threshold,
                                       float elapseSeconds) {
    if (!on) return;
    // The timer is compared before the frame's time is added: with a threshold of 1 and frames of
    // 0.5, two updates bring it to 1 and the third requests an ad. It then stays there until
    // ResetCount or its setter lowers it.
    if (Read(current) >= threshold) {
        PlayAdvertising();
    } else {
        Write(current, Read(current) + elapseSeconds);
    }
}

void AdvertisingInterstitial::PlayAdvertising() {
    if (CanPassAdvertising()) return;
    Kivrano::AdManager::Instance()->ShowInterstitialAD();
}

void AdvertisingInterstitial::ResetCount() {
    // This setter ignores the write while the press switch is off; the two timers are zeroed
    // whatever their switches say.
    PressButtonCount(0);
    CurrentNoTouchTime(0.f);
    CurrentNoShowADTime(0.f);
}

#pragma once

#include <string>

#include "framework/core/data/bindable_property.h"
#include "sdk/advertising/base_advertising_info.h"

namespace Loomkit {
class IDataNodeManager;
}

// The interstitial kind: requests go to the ad layer unless skipped, and three optional
// auto-show triggers (button presses, time without touch, time without an ad) request one by
// themselves. Their state lives in in-memory data nodes "Adverstising_<key>", recreated with
// the defaults on every start.
class AdvertisingInterstitial final : public BaseAdvertisingInfo {
public:
    static constexpr const char* NodePath = "Adverstising_{0}";

    explicit AdvertisingInterstitial(Loomkit::IDataNodeManager& nodes);

    // Binds the nine values and stores the configuration through the setters, in this order.
    void InitAutoShowADInfo(bool pressSwitch, int showPressButtonCount, bool noTouchSwitch,
                            float showNoTouchTme, bool noShowADTimeSwitch, float showNoShowADTime);
    bool AdvertisingIsReady() override { return true; }
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void PlayAdvertising();
    void ResetCount();

    bool PressSwitch() const { return Read(m_PressSwitch); }
    void PressSwitch(bool value) { Write(m_PressSwitch, value); }
    int PressButtonCount() const { return Read(m_PressButtonCount); }
    // Off: the write is ignored. At the threshold the count drops to 0 and an ad is requested.
    void PressButtonCount(int value);
    int ShowPressButtonCount() const { return Read(m_ShowPressButtonCount); }
    void ShowPressButtonCount(int value) { Write(m_ShowPressButtonCount, value); }
    bool NoTouchSwitch() const { return Read(m_NoTouchSwitch); }
    void NoTouchSwitch(bool value) { Write(m_NoTouchSwitch, value); }
    float CurrentNoTouchTime() const { return Read(m_CurrentNoTouchTime); }
    void CurrentNoTouchTime(float value) { Write(m_CurrentNoTouchTime, value); }
    float ShowNoTouchTme() const { return Read(m_ShowNoTouchTme); }
    void ShowNoTouchTme(float value) { Write(m_ShowNoTouchTme, value); }
    bool NoShowADTimeSwitch() const { return Read(m_NoShowADTimeSwitch); }
    void NoShowADTimeSwitch(bool value) { Write(m_NoShowADTimeSwitch, value); }
    float CurrentNoShowADTime() const { return Read(m_CurrentNoShowADTime); }
    void CurrentNoShowADTime(float value) { Write(m_CurrentNoShowADTime, value); }
    float ShowNoShowADTime() const { return Read(m_ShowNoShowADTime); }
    void ShowNoShowADTime(float value) { Write(m_ShowNoShowADTime, value); }

private:
    template <class T>
    using Value = Loomkit::BindableProperty<T>;

    template <class T>
    void Default(const char* key, const T& value);
    template <class T>
    Value<T>* Bind(const char* key) const;
    template <class T>
    static T Read(const Value<T>* value) {
        return value != nullptr ? value->Value() : T{};
    }
    template <class T>
    static void Write(Value<T>* value, const T& newValue) {
        if (value != nullptr && !Value<T>::Comparer(newValue, value->Value()))
            value->Value(newValue);
    }
    // One timer trigger: requests an ad every frame once its time has reached the threshold.
    void RunTimer(bool on, Value<float>* current, float threshold, float elapseSeconds);

    Loomkit::IDataNodeManager* m_Nodes;
    Value<bool>* m_PressSwitch = nullptr;
    Value<int>* m_PressButtonCount = nullptr;
    Value<int>* m_ShowPressButtonCount = nullptr;
    Value<bool>* m_NoTouchSwitch = nullptr;
    Value<float>* m_CurrentNoTouchTime = nullptr;
    Value<float>* m_ShowNoTouchTme = nullptr;
    Value<bool>* m_NoShowADTimeSwitch = nullptr;
    Value<float>* m_CurrentNoShowADTime = nullptr;
    Value<float>* m_ShowNoShowADTime = nullptr;
};

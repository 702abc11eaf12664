#pragma once

#include <any>
#include <string>

#include "framework/core/base/module_ref.h"
#include "framework/runtime/components/component_ref.h"
#include "framework/runtime/ui/ui_bind_mon_behaviour.h"
#include "framework/runtime/ui/ui_form_login_bind_and_data_behaviour.h"
#include "world/ad_reward_info_data.h"

namespace engine {
class Image;
}

class CustomLabel;
class DataAdvertising;
class DataWorld;
namespace GameBuff {
class DataBuff;
}
namespace LoomkitRuntime {
class EventComponent;
class UIComponent;
}  // namespace LoomkitRuntime
class TextTaskImageComponent;

class UIAdRewardBind final : public LoomkitRuntime::UIBindMonBehaviour {
public:
    CustomLabel* lb_Title = nullptr;
    CustomLabel* lb_Content = nullptr;
    engine::Image* Icon = nullptr;
    TextTaskImageComponent* text_time = nullptr;
    // Sprite names of the three kinds of offer.
    std::string MoneyIcon;
    std::string SpeedIcon;
    std::string WorkSpeedIcon;
};

// The offer of an ad-reward pickup, opened with its AdRewardInfoData: what a rewarded ad gives
// (gold, or minutes of a speed buff), granted after "btn_ad"'s ad.
class UIAdReward final
    : public LoomkitRuntime::UIFormLoginBindAndDataBehaviour<UIAdRewardBind, AdRewardInfoData> {
public:
    static constexpr const char* titleStr = "AdRewardTitle_{0}";
    static constexpr const char* contentStr = "AdRewardContent_{0}";
    static constexpr const char* SpeedShare = "50%";

    void OnOpen(const std::any& userData) override;
    void OnClick(const std::string& name, engine::Button* button) override;

    // "5" followed by the localized "Min" for 300 s.
    static std::string MinutesText(double seconds);

private:
    static std::string KindName(ConstClassValue::AdRewardType type);
    void ShowOffer();
    void GetAdReward();

    LoomkitRuntime::ComponentRef<LoomkitRuntime::UIComponent> m_UI;
    LoomkitRuntime::ComponentRef<LoomkitRuntime::EventComponent> m_Events;
    Loomkit::ModuleRef<DataAdvertising> m_Ads;
    Loomkit::ModuleRef<GameBuff::DataBuff> m_Buff;
    Loomkit::ModuleRef<DataWorld> m_DataWorld;
};

/*
 * Shows what a rewarded ad would give and grants it once the ad has been watched. OnOpen looks up
 * the services and data modules, then ShowOffer fills the widgets from the form's
 * AdRewardInfoData; a click on "btn_ad" hands GetAdReward to the ad module as its callback. The
 * reward type drives both halves: it selects the texts and icon at opening, and the buff or gold
 * credited afterwards. RewardValue counts gold for Money and seconds for the two buff types.
 */
#include "ui/ui_ad_reward.h"

#include "economy/data_buff.h"
#include "economy/good_info.h"
#include "engine/core/game_object.h"
#include "framework/core/utility/big_number.h"
#include "framework/core/utility/enum_text.h"
#include "framework/runtime/components/event_component.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/data/data_component.h"
#include "framework/runtime/localization/localization_component.h"
#include "framework/runtime/ui/ui_component.h"
#include "framework/runtime/utility/runtime_extension.h"
#include "sdk/advertising/data_advertising.h"
#include "ui/gold_flight.h"
#include "ui/widgets/custom_label.h"
#include "ui/widgets/text_task_image_component.h"
#include "world/data_world.h"
#include "world/get_ad_reward_event_arg.h"
#include "world/world_info.h"

using AdRewardType = ConstClassValue::AdRewardType;
using LoomkitRuntime::GameEntry;

namespace {

// Without a localization component the key itself is returned, so a label shows the raw key rather
// than nothing.
std::string Localized(const std::string& key) {
    auto* localization = LoomkitRuntime::LocalizationComponent::Instance();
    return localization != nullptr ? localization->GetString(key) : key;
}

std::string Localized(const std::string& key, const std::string& argument) {
    auto* localization = LoomkitRuntime::LocalizationComponent::Instance();
    return localization != nullptr ? localization->GetString(key, argument) : key;
}

// Puts the name in place of the three characters "{0}": "AdRewardTitle_{0}" with "Money" gives
// "AdRewardTitle_Money". The pattern must contain "{0}", because replace throws std::out_of_range
// when find returns npos.
std::string Keyed(const char* pattern, const std::string& name) {
    std::string key = pattern;
    return key.replace(key.find("{0}"), 3, name);
}

}  // namespace

void UIAdReward::OnOpen(const std::any& userData) {
    UIFormLoginBindAndDataBehaviour::OnOpen(userData);
    m_UI = GameEntry::GetComponent<LoomkitRuntime::UIComponent>();
    m_Events = GameEntry::GetComponent<LoomkitRuntime::EventComponent>();
    m_Ads = LoomkitRuntime::DataComponent::Find<DataAdvertising>();
    m_Buff = LoomkitRuntime::DataComponent::Find<GameBuff::DataBuff>();
    m_DataWorld = LoomkitRuntime::DataComponent::Find<DataWorld>();
    ShowOffer();
}

void UIAdReward::OnClick(const std::string& name, engine::Button* button) {
    if (name == "btn_ad") {
        if (DataAdvertising* ads = m_Ads.Get())
            ads->ShowRewardAD([this] { GetAdReward(); }, false);
    } else {
        UIFormLoginBindAndDataBehaviour::OnClick(name, button);
    }
}

// Rounds down to whole minutes: 119.9 is cut to 119 by the cast, and the integer division makes it
// 1.
std::string UIAdReward::MinutesText(double seconds) {
    return std::to_string(static_cast<long long>(seconds) / 60) + Localized("Min");
}

std::string UIAdReward::KindName(AdRewardType type) {
    return std::string(Loomkit::EnumText::Name(type));
}

void UIAdReward::ShowOffer() {
    AdRewardInfoData* data = Data();
    UIAdRewardBind& bind = *Bind();
    if (data == nullptr) return;
    const AdRewardType type = data->AdRewardType;
    const std::string kind = KindName(type);
    if (bind.lb_Title != nullptr) bind.lb_Title->text(Localized(Keyed(titleStr, kind)));
    const bool isMoney = type == AdRewardType::Money;
    const bool isBuff = type == AdRewardType::Speed || type == AdRewardType::WorkSpeed;
    if (bind.text_time != nullptr) bind.text_time->GetGameObject()->SetActive(isBuff);
    // Cleared before the early return, so a type with no content text does not keep the text of an
    // earlier offer.
    if (bind.lb_Content != nullptr) bind.lb_Content->text("");
    if (!isMoney && !isBuff) return;
    const std::string& icon = isMoney                       ? bind.MoneyIcon
                              : type == AdRewardType::Speed ? bind.SpeedIcon
                                                            : bind.WorkSpeedIcon;
    if (!icon.empty()) LoomkitRuntime::RuntimeExtension::SetImage(bind.Icon, icon);
    // Gold passes its amount as the argument of the content text; both buffs pass the fixed share
    // and show RewardValue as minutes in text_time instead.
    const std::string argument =
        isMoney ? Loomkit::BigNumber(data->RewardValue).ToString() : std::string(SpeedShare);
    if (bind.lb_Content != nullptr)
        bind.lb_Content->text(Localized(Keyed(contentStr, kind), argument));
    if (isBuff && bind.text_time != nullptr)
        bind.text_time->SetMessage(MinutesText(data->RewardValue));
}

void UIAdReward::GetAdReward() {
    AdRewardInfoData* data = Data();
    if (data == nullptr) return;
    const AdRewardType type = data->AdRewardType;
    const double value = data->RewardValue;
    if (type == AdRewardType::WorkSpeed || type == AdRewardType::Speed) {
        // The two enums differ in naming: the WorkSpeed reward extends the buff called Auto.
        if (GameBuff::DataBuff* buff = m_Buff.Get())
            buff->AddBuffTime(
                type == AdRewardType::Speed ? GameBuff::BuffType::Speed : GameBuff::BuffType::Auto,
                value);
    } else if (type == AdRewardType::Money) {
        DataWorld* world = m_DataWorld.Get();
        if (world != nullptr && world->WorldInfo() != nullptr)
            world->WorldInfo()->GoldData()->AddCount(value);
        GoldFlight::FromForm(m_UI.Get(), m_Events.Get(), this, GetTransform());
    }
    // Fired whatever the type, and also when the buff module or the world was not there to be
    // credited.
    if (LoomkitRuntime::EventComponent* events = m_Events.Get())
        events->Fire(this, GetAdRewardEventArg::Create(type, value));
    // The ad's callback may find the form hidden or already closing, and then it must not be
    // closed again.
    if (Visible() && !IsClosing()) CloseForm();
}

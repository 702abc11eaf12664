/*
 * Shows what a level unlocks and pays, and hands out the reward at most once per opening. OnOpen
 * stores the level row and fills two lists of rows, cloned from hidden templates and reused by
 * later openings. A click leads to TakeReward directly for the free button, or through the ad's
 * callback for the other; the taken flag is shared by both paths. Closing fires an event after the
 * base class has closed.
 */
#include "ui/ui_upgrade.h"

#include "economy/config/level_config_info.h"
#include "economy/config/reward_config_info.h"
#include "economy/good_info.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/utility/enum_text.h"
#include "framework/runtime/components/event_component.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/data/data_component.h"
#include "framework/runtime/data/data_table_component.h"
#include "framework/runtime/localization/localization_component.h"
#include "framework/runtime/ui/ui_component.h"
#include "framework/runtime/utility/runtime_extension.h"
#include "framework/runtime/utility/set_shown.h"
#include "sdk/advertising/data_advertising.h"
#include "ui/gold_flight.h"
#include "ui/widgets/custom_label.h"
#include "world/data_world.h"
#include "world/recover_show_game_event.h"
#include "world/world_info.h"

using LoomkitRuntime::GameEntry;

namespace {

using LoomkitRuntime::SetShown;

}  // namespace

void UIUpgrade::OnInit(const std::any& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    // The lists hold clones made by Row and survive from one opening to the next, so only this
    // call empties them.
    upgradeUnlockBindList.clear();
    upgradeRewardBindList.clear();
    // The templates stay hidden. They serve as the source of clones and as the anchor from which
    // rows are positioned.
    SetShown(Bind()->upgradeRewardBind, false);
    SetShown(Bind()->upgradeUnlockBind, false);
    m_Events = GameEntry::GetComponent<LoomkitRuntime::EventComponent>();
    m_UI = GameEntry::GetComponent<LoomkitRuntime::UIComponent>();
    m_Tables = GameEntry::GetComponent<LoomkitRuntime::DataTableComponent>();
    m_Texts = LoomkitRuntime::LocalizationComponent::Instance();
}

void UIUpgrade::OnOpen(const std::any& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    // The cast needs exactly a const LevelConfigInfo*; a pointer to non-const, or an empty
    // argument, counts as no row. Only the pointer is kept, so the row must outlive the opening.
    const LevelConfigInfo* const* row = std::any_cast<const LevelConfigInfo*>(&userData);
    configInfo = row != nullptr ? *row : nullptr;
    // Makes the reward available again for this opening.
    m_Taken = false;
    m_Ads = LoomkitRuntime::DataComponent::Find<DataAdvertising>();
    m_DataWorld = LoomkitRuntime::DataComponent::Find<DataWorld>();
    const bool hasRow = configInfo != nullptr;
    // The row is that of the level just left; the badge shows the level reached, as the
    // main screen's star does.
    if (Bind()->lb_Level != nullptr)
        Bind()->lb_Level->text(hasRow ? std::to_string(configInfo->Level + 1) : std::string());
    SetShown(Bind()->btn_free, hasRow);
    SetShown(Bind()->btn_ad, hasRow);
    SetShown(Bind()->lb_NoReward, !hasRow);
    ShowUnlocks();
    ShowRewards();
}

void UIUpgrade::OnClose() {
    UIFormLogicBindBehaviour::OnClose();
    // The event component is looked up at the moment of use, and no event is fired if it is gone.
    if (LoomkitRuntime::EventComponent* events = m_Events.Get())
        events->Fire(this, RecoverShowGameEvent::Create());
}

void UIUpgrade::OnClick(const std::string& name, engine::Button* button) {
    if (name == "btn_ad") {
        // Nothing is paid on the click itself. Payment waits for ShowADFinish, which the ad module
        // calls back.
        if (DataAdvertising* ads = m_Ads.Get())
            ads->ShowRewardAD([this] { ShowADFinish(); }, AdPlacement, false);
    } else if (name == "btn_free") {
        ShowFreeReward();
    } else {
        UIFormLogicBindBehaviour::OnClick(name, button);
    }
}

// Returns the row at index, cloning the template until the list is long enough. It yields null
// only when the list is too short and there is no template to clone.
template <class TBind>
TBind* UIUpgrade::Row(std::vector<TBind*>& list, std::size_t index, TBind* rowTemplate,
                      engine::Transform* parent, engine::Vector2 step) {
    while (list.size() <= index && rowTemplate != nullptr) {
        TBind* row = engine::Object::Instantiate(rowTemplate, parent);
        // Rows stand one step apart from where the template stands.
        if (auto* rect = row->GetGameObject()->template GetComponent<engine::RectTransform>()) {
            auto* from =
                rowTemplate->GetGameObject()->template GetComponent<engine::RectTransform>();
            // The size before the push is the new row's index. With a step of -80 in y, the first
            // clone stands on the template and the third stands 160 below it.
            const float n = static_cast<float>(list.size());
            const engine::Vector2 at = from->AnchoredPosition();
            rect->AnchoredPosition({at.x + step.x * n, at.y + step.y * n});
        }
        list.push_back(row);
    }
    return index < list.size() ? list[index] : nullptr;
}

template <class TBind>
void UIUpgrade::Stack(const std::vector<TBind*>& list, const TBind* rowTemplate,
                      engine::Vector2 step) {
    auto* from = rowTemplate != nullptr
                     ? rowTemplate->GetGameObject()->template GetComponent<engine::RectTransform>()
                     : nullptr;
    if (from == nullptr) return;
    const engine::Vector2 at = from->AnchoredPosition();
    // Counts shown rows only, so a hidden row leaves no gap. ShowRewards needs no such pass
    // because its rows are shown without gaps from index 0.
    float n = 0;
    for (TBind* row : list) {
        if (!row->GetGameObject()->ActiveSelf()) continue;
        if (auto* rect = row->GetGameObject()->template GetComponent<engine::RectTransform>())
            rect->AnchoredPosition({at.x + step.x * n, at.y + step.y * n});
        ++n;
    }
}

void UIUpgrade::ShowUnlocks() {
    std::size_t shown = 0;
    if (configInfo != nullptr) {
        LoomkitRuntime::LocalizationComponent* localization = m_Texts.Get();
        for (int id : configInfo->UnlockList) {
            // The slot is used up even for an id of 0 or less, whose row is then hidden. For ids
            // 3, 0, 5 the third row is cloned at -160, and Stack moves it up to -80.
            UpgradeUnlockBind* row = Row(upgradeUnlockBindList, shown++, Bind()->upgradeUnlockBind,
                                         Bind()->upGradeUnlockParent, UnlockRowStep);
            if (row == nullptr) continue;
            SetShown(row, id > 0);
            if (id <= 0) continue;
            const std::string key = std::to_string(id);
            LoomkitRuntime::RuntimeExtension::SetImage(row->icon, "upgradeIcon_" + key);
            // Without a localization component the raw key, such as "upContent_3", is shown
            // instead.
            if (row->lb_content != nullptr)
                row->lb_content->text(localization != nullptr
                                          ? localization->GetString("upContent_" + key)
                                          : "upContent_" + key);
        }
    }
    // Hides rows left from an earlier opening that had more entries.
    for (std::size_t i = shown; i < upgradeUnlockBindList.size(); ++i)
        SetShown(upgradeUnlockBindList[i], false);
    Stack(upgradeUnlockBindList, Bind()->upgradeUnlockBind, UnlockRowStep);
}

void UIUpgrade::ShowRewards() {
    std::size_t shown = 0;
    if (const RewardConfigInfo* reward = configInfo != nullptr ? RewardRow(true) : nullptr) {
        // Types and counts are parallel lists, so only indexes present in both are used: three
        // types with two counts give two rows.
        const std::size_t pairs = std::min(reward->RewardTypeList.size(), reward->CountList.size());
        for (; shown < pairs; ++shown) {
            UpgradeRewardBind* row = Row(upgradeRewardBindList, shown, Bind()->upgradeRewardBind,
                                         Bind()->RewardParent, RewardRowStep);
            if (row == nullptr) continue;
            SetShown(row, true);
            if (row->lb_count != nullptr)
                row->lb_count->text("+" + Loomkit::TextConvert::ToText(reward->CountList[shown]));
            LoomkitRuntime::RuntimeExtension::SetImage(
                row->icon, "upgradeReward_" +
                               std::string(Loomkit::EnumText::Name(reward->RewardTypeList[shown])));
        }
    }
    for (std::size_t i = shown; i < upgradeRewardBindList.size(); ++i)
        SetShown(upgradeRewardBindList[i], false);
}

// Looks the row up anew on each call. A null configInfo returns quietly, while an id absent from
// the table is logged when report is set.
const RewardConfigInfo* UIUpgrade::RewardRow(bool report) const {
    if (configInfo == nullptr) return nullptr;
    LoomkitRuntime::DataTableComponent* tables = m_Tables.Get();
    const RewardConfigInfo* row =
        tables != nullptr ? tables->GetDataTableRow<RewardConfigInfo>(configInfo->RewardID)
                          : nullptr;
    if (row == nullptr && report)
        LoomkitRuntime::Log::Error("rewardID:" + std::to_string(configInfo->RewardID) +
                                   " is not find");
    return row;
}

bool UIUpgrade::TakeReward(int times) {
    if (m_Taken) return false;
    const RewardConfigInfo* reward = RewardRow(true);
    if (reward == nullptr) return false;
    // Set only after the reward row is found, so a failed lookup does not use up the opening.
    m_Taken = true;
    DataWorld* world = m_DataWorld.Get();
    GoodInfo* gold = world != nullptr && world->WorldInfo() != nullptr
                         ? world->WorldInfo()->GoldData()
                         : nullptr;
    const std::size_t pairs = std::min(reward->RewardTypeList.size(), reward->CountList.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        const RewardType type = reward->RewardTypeList[i];
        // Only gold is paid out; another type is logged and skipped, and the loop goes on to the
        // next pair.
        if (type != RewardType::Gold) {
            LoomkitRuntime::Log::Error("rewardType:" + std::string(Loomkit::EnumText::Name(type)) +
                                       " is not deal");
            continue;
        }
        // A count of 50 adds 50 for the free button and 100 after the ad, where times is 2.
        if (gold != nullptr) gold->AddCount(reward->CountList[i] * times);
        ShowGoldAction();
    }
    return true;
}

void UIUpgrade::ShowFreeReward() {
    if (!TakeReward(1)) return;
    // configInfo cannot be null here, since TakeReward succeeds only with a row. Level 1 closes
    // without an interstitial; from level 2 on one is requested.
    if (configInfo->Level > 1) {
        if (DataAdvertising* ads = m_Ads.Get()) ads->ShowInterstitialAD();
    }
    if (Visible() && !IsClosing()) CloseForm();
}

void UIUpgrade::ShowADFinish() {
    // A reward is paid once per opening, however the buttons and the ad's end interleave.
    if (!TakeReward(2)) return;
    // The ad can end after the panel was closed by other means, so closing is requested only while
    // it is visible and not already closing.
    if (Visible() && !IsClosing()) CloseForm();
}

void UIUpgrade::ShowGoldAction() {
    GoldFlight::FromForm(m_UI.Get(), m_Events.Get(), this, GetTransform());
}

#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "framework/core/base/module_ref.h"
#include "framework/runtime/components/component_ref.h"
#include "framework/runtime/ui/ui_form_logic_bind_behaviour.h"
#include "ui/ui_upgrade_binds.h"

class DataAdvertising;
class DataWorld;
class LevelConfigInfo;
class RewardConfigInfo;
namespace LoomkitRuntime {
class DataTableComponent;
class EventComponent;
class LocalizationComponent;
class UIComponent;
}  // namespace LoomkitRuntime

// The level reward panel, opened with the level row of the level just left (the row that
// names what reaching the next level unlocks and pays). "btn_free" pays the reward once,
// "btn_ad" twice after a rewarded ad; either closes the panel. Opened without a row it is a
// plain "level up" panel with nothing to take. Closing lets the guide markers show again.
class UIUpgrade final : public LoomkitRuntime::UIFormLogicBindBehaviour<UIUpgradeBind> {
public:
    static constexpr const char* AdPlacement = "UpgradeDouble";
    // Where row n + 1 stands from row n.
    static constexpr engine::Vector2 UnlockRowStep{0.f, -80.f};
    static constexpr engine::Vector2 RewardRowStep{240.f, 0.f};

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose() override;
    void OnClick(const std::string& name, engine::Button* button) override;

    const LevelConfigInfo* configInfo = nullptr;
    std::vector<UpgradeUnlockBind*> upgradeUnlockBindList;
    std::vector<UpgradeRewardBind*> upgradeRewardBindList;

private:
    void ShowUnlocks();
    void ShowRewards();
    const RewardConfigInfo* RewardRow(bool report) const;
    // Pays every reward of the row `times` over; false when there is no reward row.
    bool TakeReward(int times);
    void ShowGoldAction();
    void ShowFreeReward();
    void ShowADFinish();
    bool m_Taken = false;
    LoomkitRuntime::ComponentRef<LoomkitRuntime::EventComponent> m_Events;
    LoomkitRuntime::ComponentRef<LoomkitRuntime::UIComponent> m_UI;
    LoomkitRuntime::ComponentRef<LoomkitRuntime::DataTableComponent> m_Tables;
    LoomkitRuntime::ComponentRef<LoomkitRuntime::LocalizationComponent> m_Texts;
    Loomkit::ModuleRef<DataAdvertising> m_Ads;
    Loomkit::ModuleRef<DataWorld> m_DataWorld;

    // Shown rows stand one step apart from the template, in order; hidden ones take no room.
    template <class TBind>
    static void Stack(const std::vector<TBind*>& list, const TBind* rowTemplate,
                      engine::Vector2 step);
    template <class TBind>
    static TBind* Row(std::vector<TBind*>& list, std::size_t index, TBind* rowTemplate,
                      engine::Transform* parent, engine::Vector2 step);
};

#pragma once

#include <any>
#include <vector>

#include "framework/core/base/module_ref.h"
#include "framework/core/events/game_event_args.h"
#include "framework/runtime/components/component_ref.h"
#include "framework/runtime/entity/entity_handle.h"
#include "framework/runtime/entity/entiy_logic_bind_behaviour.h"
#include "scene/ad_reward_bind.h"
#include "scene/i_sharmpoo_interfaces.h"
#include "scene/trigger_component.h"

class AdRewardData;
class TimeKeepData;
class WorldEntity;
namespace GameBuff {
class DataBuff;
}
namespace LoomkitRuntime {
class EntityComponent;
class LocalizationComponent;
class UIComponent;
}  // namespace LoomkitRuntime

// An ad-reward pickup: once its guide step has finished it pops up now and then on a free
// spot of the salon offering gold or a speed buff for a rewarded ad, opens the offer while
// the player stands on it, and shrinks away when its time is up or its reward was taken.
// User data: an AdRewardData, returned to the pool when the pickup hides.
class AdRewardEntity final : public LoomkitRuntime::EntiyLogicBindBehaviour<AdRewardBind>,
                             public IAdRewardPickupInterface,
                             public ITriggerTarget {
public:
    enum class StateType { Inactive = 0, Active = 1, Show = 2 };

    static constexpr const char* OfferFormName = "UIAdReward";
    static constexpr float MoneyWaitMin = 10.f, MoneyWaitMax = 30.f;
    static constexpr float BuffWaitMin = 70.f, BuffWaitMax = 90.f;
    static constexpr float ShowTime = 30.f;
    static constexpr float PopScale = 0.4f;
    static constexpr float ScaleTime = 0.4f;
    static constexpr double BuffSeconds = 300;
    static constexpr const char* SpeedTipKey = "AdRewardContent_Speed_Tip";
    static constexpr const char* WorkSpeedTipKey = "AdRewardContent_WorkSpeed_Tip";

    AdRewardData* Data = nullptr;
    StateType State = StateType::Inactive;
    TimeKeepData* timeKeepData = nullptr;
    LoomkitRuntime::EntityHandle<WorldEntity> worldEntity;
    bool isOpen = false;
    double rewardValue = 0;
    int currentUseIndex = -1;
    // The spot indices in use, shared by every pickup so that two never stand on one spot.
    static inline std::vector<int> useIndexList;

    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnDestroy() override;

    // The player stepped on it, and off it.
    void OpenUI() override;
    void CloseUI() override;
    // Debug: pops an active pickup up at once.
    void GM_ShowReward();

    ConstClassValue::AdRewardType RewardType() const;

    // A spot of count not in used: from a random index on, the next ones in turn; -1 when
    // every spot is taken.
    static int ChooseSpot(int count, const std::vector<int>& used);
    // Gold for a world earning ratePerSecond: that many seconds of it (adRewardTime plus a
    // random whole -5..4), rounded down.
    static double MoneyOffer(double ratePerSecond, float adRewardTime);

private:
    void OnGameEventFinish(void* sender, Loomkit::GameEventArgs& e);
    void OnGetAdReward(void* sender, Loomkit::GameEventArgs& e);
    bool IsActivatingEventFinished() const;
    bool BuffRunning() const;
    void WaitToShow();
    void ShowReward();
    void ComputeOffer();
    void ShowLabel();
    void HideReward();
    void FreeSpot();
    void ReleaseTimer();
    void ReleaseAll();

    LoomkitRuntime::ComponentRef<LoomkitRuntime::EntityComponent> m_Entities;
    LoomkitRuntime::ComponentRef<LoomkitRuntime::UIComponent> m_UI;
    LoomkitRuntime::ComponentRef<LoomkitRuntime::LocalizationComponent> m_Texts;
    Loomkit::ModuleRef<GameBuff::DataBuff> m_Buff;
};

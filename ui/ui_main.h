#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "framework/runtime/components/component_ref.h"
#include "framework/runtime/ui/ui_form_logic_bind_behaviour.h"
#include "ui/ui_main_binds.h"

class AddBuildExpEventArg;
class DataWorld;
class IMainTipTarget;
class LevelInfo;
namespace GameBuff {
class DataBuff;
}
namespace LoomkitRuntime {
class DataTableComponent;
class UIComponent;
}

// The main overlay of play: salon level and experience, buff timers, arrows to a waiting VIP
// customer and a quarrel while they are off screen, the world buttons and the settings button.
// A level-up opens the level reward panel a moment later.
class UIMain final : public LoomkitRuntime::UIFormLogicBindBehaviour<UIMainBind> {
public:
    static constexpr float UpgradeDelay = 1.2f;
    static constexpr const char* UpgradeFormName = "UIUpgrade";
    static constexpr const char* SettingFormName = "UISetting";
    static constexpr const char* VipGuideEventKey = "ManagerCutTip";
    // The reference canvas, centred on the form: a target inside it is on screen.
    static constexpr float CanvasHalfWidth = 375.f;
    static constexpr float CanvasHalfHeight = 667.f;

    int oldLevel = 0;
    std::vector<BuffInfoBind*> buffInfoBinds;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose() override;
    void OnClick(const std::string& name, engine::Button* button) override;

    void ShowLevelInfo();
    // Opens the reward panel of level oldLevel and moves oldLevel to the current level.
    void OpenUIUpgrade();

    // "mm:ss" of the time left; hours are dropped.
    static std::string LeftTimeText(std::int64_t leftTicks);
    static bool IsOnScreen(engine::Vector2 formPoint);

private:
    void OnAddBuildExp(void* sender, AddBuildExpEventArg& e);
    void UpdateBuffs();
    void UpdateTip(FollowMainTipBind* tip, IMainTipTarget* target, bool needsGuideEvent);
    void PointTipAt(FollowMainTipBind& tip, engine::Vector2 formPoint);
    void UpdateWorldButtons();
    IMainTipTarget* VipTarget();
    IMainTipTarget* QuarrelTarget();
    LevelInfo* Level() const;
    int CurrentLevel() const;

    DataWorld* m_World = nullptr;
    GameBuff::DataBuff* m_Buff = nullptr;
    IMainTipTarget* m_VipTarget = nullptr;
    IMainTipTarget* m_QuarrelTarget = nullptr;
    bool m_TargetsLookedUp = false;
    LoomkitRuntime::ComponentRef<LoomkitRuntime::UIComponent> m_UI;
    LoomkitRuntime::ComponentRef<LoomkitRuntime::DataTableComponent> m_Tables;
};

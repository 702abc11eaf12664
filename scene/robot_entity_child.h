#pragma once

#include <any>

#include "framework/core/data/bindable_property.h"
#include "framework/runtime/components/component_ref.h"
#include "scene/i_can_work_module_interface.h"
#include "scene/service_binds.h"
#include "scene/service_point_child.h"
#include "world/const_class_value.h"
#include "world/i_guide_set_interface.h"

class GameEventInfo;
class WorldInfo;
namespace LoomkitRuntime {
class UIComponent;
}

// The robot dock: hidden until its guide event starts; the player stands on its spot to open
// the robot panel and fuel the cleaning robot, which parks on the dock's MoveChild. User
// data: the world record, whose robot time it shows.
class RobotEntityChild final : public ServicePointChild<RobotEntityBind>,
                               public ICanWorkModuleInterface,
                               public IGuideSetInterface {
public:
    using WorkTypeValue = ConstClassValue::ModuleWorkType;
    static constexpr const char* RobotFormName = "UIRobot";

    GameEventInfo* RobotGameEventInfo = nullptr;
    // The robot panel was opened during the current visit.
    bool isOpen = false;

    void OnShow(const std::any& userData) override;
    void Clear() override;

    void AddOtherGameEvent(GameEventInfo* gameEvent);

    // Worker side: the player "works" on the spot to open the robot panel.
    Loomkit::BindableProperty<WorkTypeValue>& WorkType() override { return m_WorkType; }
    const Loomkit::BindableProperty<WorkTypeValue>& WorkType() const { return m_WorkType; }
    int WorkLevel() override { return 1; }
    Loomkit::BindableProperty<float>& ReadyWorkTime() override { return m_ReadyWorkTime; }
    void ChangeReceiver(IReceiveTaskerInterface*) override {}
    void StartWork(float addSec) override;
    void BreakOffWork() override;
    TransformStruct GetWorkStand() override;
    int GetWorkAnimationParameters() override { return ConstClassValue::Aniamtion_ShowHr; }

    bool CanStartGuide(GameEventInfo* gameEvent) override;
    bool CanShowGuideWorldUI(GameEventInfo* gameEvent) override;
    bool CanShowGuideTip(GameEventInfo* gameEvent) override;
    engine::Vector3 GetGuideUIPosition(GameEventInfo* gameEvent, bool isWalk) override;
    float GetCameraMoveNode(GameEventInfo* gameEvent, engine::Transform*& follow) override;
    bool CanFinishGuide(GameEventInfo* gameEvent) override;

private:
    void ShowRobot();
    void ShowForProgress(int progress);

    Loomkit::BindableProperty<float> m_ReadyWorkTime;
    Loomkit::BindableProperty<WorkTypeValue> m_WorkType;
    WorldInfo* m_World = nullptr;
    LoomkitRuntime::ComponentRef<LoomkitRuntime::UIComponent> m_UI;
};

#pragma once

#include <vector>

#include "framework/core/data/bindable_property.h"
#include "framework/runtime/components/component_ref.h"
#include "framework/runtime/entity/entity_handle.h"
#include "scene/base_module_child.h"
#include "scene/i_can_work_module_interface.h"
#include "scene/station_binds.h"
#include "world/hr_room_info.h"

namespace LoomkitRuntime {
class EntityComponent;
class UIComponent;
}  // namespace LoomkitRuntime

// The HR room: the player stands on its spot to hire and upgrade staff (the hire panel opens
// once a visit). Once bought it shows one employee per hire level at its spawn points.
class HRRoomEntityChild final : public BaseModuleChild<HRRoomBind, HRRoomInfo>,
                                public ICanWorkModuleInterface {
public:
    using Base = BaseModuleChild<HRRoomBind, HRRoomInfo>;
    static constexpr int kWorkLevel = 1;
    static constexpr int Aniamtion_ShowHr = 0;
    static constexpr const char* HireFormName = "UIHire";
    static constexpr const char* HireLogicName = "HireCharacterEntity";
    static constexpr const char* EmployeeEntityName = "employe";

    // The hire panel has been opened during the current visit.
    bool isOpen = false;

    void OnShow(const std::any& userData) override;
    void Clear() override;
    void ShowUnlockInfo() override;
    void SetUnlockWorkState() override;

    // Worker side: the player "works" on the spot to open the hire panel.
    Loomkit::BindableProperty<WorkTypeValue>& WorkType() override { return Base::WorkType(); }
    int WorkLevel() override { return kWorkLevel; }
    Loomkit::BindableProperty<float>& ReadyWorkTime() override { return m_ReadyWorkTime; }
    void ChangeReceiver(IReceiveTaskerInterface*) override {}
    void StartWork(float addSec) override;
    void BreakOffWork() override;
    TransformStruct GetWorkStand() override;
    int GetWorkAnimationParameters() override { return Aniamtion_ShowHr; }

    // Employees this room has shown since it was shown.
    int ShownEmployeeCount() const { return static_cast<int>(m_Employees.size()); }

    void AnswerGuide(GameEventInfo* gameEvent, GuideAnswer& answer) override;

protected:
    bool WaitsForGuideDelay() const override { return false; }

private:
    int HireLevel() const;
    void OnValueChange_HireLevel(int level);
    void ShowEmployee(int spawnIndex);
    void OpenHirePanel();
    void CloseHirePanel();

    Loomkit::BindableProperty<float> m_ReadyWorkTime;
    std::vector<LoomkitRuntime::EntityHandle<LoomkitRuntime::EntityLogic>> m_Employees;
    bool m_Listening = false;
    LoomkitRuntime::ComponentRef<LoomkitRuntime::EntityComponent> m_Entities;
    LoomkitRuntime::ComponentRef<LoomkitRuntime::UIComponent> m_UI;
};

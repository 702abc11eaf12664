#pragma once

#include <any>
#include <string>
#include <typeinfo>

#include "framework/core/data/bindable_property.h"
#include "framework/runtime/entity/entity_child_view_bind_behaviour.h"
#include "scene/i_can_work_module_interface.h"
#include "scene/service_binds.h"
#include "scene/station_mission.h"
#include "scene/trigger_component.h"
#include "scene/work_bar.h"
#include "world/i_send_task_interface.h"

class ICreateRubbishInterface;

// The cut hair on the floor of a cutting station or the VIP room: a work spot of its own
// with a clearing task; the station stays blocked until the clearing is done. User data: the
// station (ICreateRubbishInterface*).
class RubbishWorkChild final : public LoomkitRuntime::EntityChildViewBindBehaviour<RubbishWorkBind>,
                               public ICanWorkModuleInterface,
                               public ISendTaskInterface,
                               public ITriggerTarget {
public:
    using WorkTypeValue = ConstClassValue::ModuleWorkType;

    ICreateRubbishInterface* Data = nullptr;
    StationMission mission;
    WorkBar workBar;
    // A clearing has been finished (guide).
    bool CompleteWork = false;

    void OnShow(const std::any& userData) override;
    void Clear() override;

    // The station's customer left hair behind: it waits for a worker.
    void AddRublish();

    Loomkit::BindableProperty<WorkTypeValue>& WorkType() override { return m_WorkType; }
    int WorkLevel() override { return 1; }
    Loomkit::BindableProperty<float>& ReadyWorkTime() override { return m_ReadyWorkTime; }
    void ChangeReceiver(IReceiveTaskerInterface* receiver) override;
    void StartWork(float addSec) override;
    void BreakOffWork() override;
    TransformStruct GetWorkStand() override;
    int GetWorkAnimationParameters() override { return ConstClassValue::Animation_IsClear; }

    void CompleteMission(MissionInfo* missionInfo) override { mission.Forget(missionInfo); }
    void FailMission(MissionInfo* missionInfo) override { mission.Forget(missionInfo); }

    // Where a worker stands to clear, and the trigger area of the point.
    engine::Transform* WorkSpot() const;

protected:
    bool GetMissionData(MissionInfo* missionInfo, const std::type_info& type,
                        const std::string& useData, void* answer) override;

private:
    float ClearTime() const;
    void FinishClear();
    void SetHairShown(bool shown);
    void SetWorkingEffect(bool shown);

    Loomkit::BindableProperty<WorkTypeValue> m_WorkType;
    Loomkit::BindableProperty<float> m_ReadyWorkTime;
};

#include "characters/robot/states/start_work_state.h"

#include "characters/robot/states/go_back_state.h"
#include "engine/animation/animator.h"
#include "scene/i_can_work_module_interface.h"
#include "world/mission_info.h"

namespace Robot {

void StartWorkState::Clear() {
    SubscriberBase::Clear();
    m_Station = nullptr;
}

void StartWorkState::OnEnter(IFsm* machine) {
    SubscriberBase::OnEnter(machine);
    MissionInfo* mission = machine->Owner()->ReceivedMission();
    if (mission == nullptr) return;
    m_Station = mission->GetMissionDataInfo<ICanWorkModuleInterface*>("");
    TurnTo(mission->GetMissionDataInfo<TransformStruct>("").EulerAngles);
}

void StartWorkState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    SubscriberBase::OnUpdate(machine, elapseSeconds, realElapseSeconds);
    if (OrderGone() || m_Station == nullptr) {
        ChangeState<GoBackState>(machine);
        return;
    }
    if (!Ready()) return;
    animator->SetInteger(kWorkType, m_Station->GetWorkAnimationParameters());
    // The rubbish point completes the order once the hair is cleared; the next update
    // notices. A robot clears at the plain rate, without the staff's bonuses.
    m_Station->StartWork(elapseSeconds);
}

void StartWorkState::OnLeave(IFsm* machine, bool isShutdown) {
    if (!isShutdown) animator->SetInteger(kWorkType, 0);
    m_Station = nullptr;
    SubscriberBase::OnLeave(machine, isShutdown);
}

}  // namespace Robot

#include "characters/robot/states/go_work_state.h"

#include "characters/robot/states/go_back_state.h"
#include "characters/robot/states/start_work_state.h"
#include "world/mission_info.h"

namespace Robot {

void GoWorkState::OnEnter(IFsm* machine) {
    WalkDesinationState::OnEnter(machine);
    MissionInfo* mission = machine->Owner()->ReceivedMission();
    endTransform = mission != nullptr ? mission->GetMissionDataInfo<TransformStruct>("")
                                      : TransformStruct::Zero();
}

void GoWorkState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    if (OrderGone()) {
        DrainTime(elapseSeconds);
        ChangeState<GoBackState>(machine);
        return;
    }
    WalkDesinationState::OnUpdate(machine, elapseSeconds, realElapseSeconds);
}

void GoWorkState::ArrivePos() { ChangeState<StartWorkState>(fsm); }

}  // namespace Robot

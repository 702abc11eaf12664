/*
 * Walks to the stand stored in the received order and changes to StarWorkState on arrival; an
 * order lost on the way ends the walk in InitState.
 */
#include "characters/staff/states/go_work_state.h"

#include "characters/staff/states/star_work_state.h"
#include "world/mission_info.h"

namespace HireCharacter {

void GoWorkState::OnEnter(IFsm* machine) {
    WalkDesinationState::OnEnter(machine);
    MissionInfo* mission = machine->Owner()->ReceivedMission();
    endTransform = mission != nullptr ? mission->GetMissionDataInfo<TransformStruct>("")
                                      : TransformStruct::Zero();
}

void GoWorkState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    // The change to InitState has already been requested here, so the walk must not be advanced
    // any more.
    if (MissionGone(machine)) return;
    WalkDesinationState::OnUpdate(machine, elapseSeconds, realElapseSeconds);
}

void GoWorkState::ArrivePos() { ChangeState<StarWorkState>(fsm); }

}  // namespace HireCharacter

/*
 * Sends the robot to the pose recorded when it was shown, unless new work turns it round.
 */
#include "characters/robot/states/go_back_state.h"

#include "characters/robot/states/go_work_state.h"
#include "characters/robot/states/init_state.h"

namespace Robot {

void GoBackState::OnEnter(IFsm* machine) {
    WalkDesinationState::OnEnter(machine);
    endTransform = machine->Owner()->InitPos;
}

void GoBackState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    WalkDesinationState::OnUpdate(machine, elapseSeconds, realElapseSeconds);
    // The base update may already have arrived and switched to InitState; a second change must not
    // follow.
    if (Left()) return;
    if (HasTimeLeft() && TakeWork()) ChangeState<GoWorkState>(machine);
}

void GoBackState::ArrivePos() { ChangeState<InitState>(fsm); }

}  // namespace Robot

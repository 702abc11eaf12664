/*
 * Drives to the stand of the held order and starts clearing on arrival.
 */
#include "characters/robot/states/go_work_state.h"

#include "characters/robot/states/go_back_state.h"
#include "characters/robot/states/start_work_state.h"
#include "characters/states/held_mission.h"

namespace Robot {

void GoWorkState::OnEnter(IFsm* machine) {
    WalkDesinationState::OnEnter(machine);
    endTransform = CharacterStates::HeldMissionStand(machine);
}

void GoWorkState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    if (OrderGone()) {
        // This branch skips the base update, so the frame's seconds are taken off here; otherwise
        // this frame would be free.
        DrainTime(elapseSeconds);
        ChangeState<GoBackState>(machine);
        return;
    }
    WalkDesinationState::OnUpdate(machine, elapseSeconds, realElapseSeconds);
}

void GoWorkState::ArrivePos() { ChangeState<StartWorkState>(fsm); }

}  // namespace Robot

/*
 * Waits at home until robot time and an acceptable order are both there, then starts the drive
 * out.
 */
#include "characters/robot/states/init_state.h"

#include "characters/robot/states/go_work_state.h"

namespace Robot {

void InitState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    SubscriberBase::OnUpdate(machine, elapseSeconds, realElapseSeconds);
    if (HasTimeLeft() && TakeWork()) ChangeState<GoWorkState>(machine);
}

}  // namespace Robot

#pragma once

#include <vector>

#include "characters/robot/states/go_back_state.h"
#include "characters/robot/states/go_work_state.h"
#include "characters/robot/states/init_state.h"
#include "characters/robot/states/start_work_state.h"
#include "framework/core/fsm/fsm_state.h"

class RobotMoveEntityChild;

namespace Robot {

// The states of a robot's machine, taken from the pool into states (replacing what it held),
// in build order; it starts in InitState.
void CreateStates(std::vector<Loomkit::FsmState<RobotMoveEntityChild>*>& states);

}  // namespace Robot

#pragma once

#include <vector>

#include "characters/robot/states/go_back_state.h"
#include "characters/robot/states/go_work_state.h"
#include "characters/robot/states/init_state.h"
#include "characters/robot/states/start_work_state.h"
#include "framework/core/fsm/fsm_state.h"

class RobotMoveEntityChild;

namespace Robot {

// The states of a robot's machine, in build order; it starts in InitState.
std::vector<Loomkit::FsmState<RobotMoveEntityChild>*> CreateStates();

}  // namespace Robot

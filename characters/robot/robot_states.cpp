/*
 * Fills a robot's machine with four pooled states that lead from parking to driving out, clearing
 * and driving home.
 */
#include "characters/robot/robot_states.h"

#include "framework/core/pool/reference_pool.h"

namespace Robot {

void CreateStates(std::vector<Loomkit::FsmState<RobotMoveEntityChild>*>& states) {
    using Loomkit::ReferencePool;
    states = {ReferencePool::Acquire<InitState>(), ReferencePool::Acquire<GoWorkState>(),
            ReferencePool::Acquire<StartWorkState>(), ReferencePool::Acquire<GoBackState>()};
}

}  // namespace Robot

#include "characters/robot/robot_states.h"

#include "framework/core/pool/reference_pool.h"

namespace Robot {

std::vector<Loomkit::FsmState<RobotMoveEntityChild>*> CreateStates() {
    using Loomkit::ReferencePool;
    return {ReferencePool::Acquire<InitState>(), ReferencePool::Acquire<GoWorkState>(),
            ReferencePool::Acquire<StartWorkState>(), ReferencePool::Acquire<GoBackState>()};
}

}  // namespace Robot

#pragma once

#include "characters/robot/states/robot_subscriber_base.h"

namespace Robot {

// Drives to the work stand of the rubbish point whose order was taken; home again when the
// order is gone on the way.
class GoWorkState final : public WalkDesinationState {
protected:
    void OnEnter(IFsm* machine) override;
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;
    void ArrivePos() override;
};

}  // namespace Robot

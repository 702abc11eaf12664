#pragma once

#include "characters/robot/states/robot_subscriber_base.h"

namespace Robot {

// Drives home; on the way takes a new clearing order while robot time is left.
class GoBackState final : public WalkDesinationState {
protected:
    void OnEnter(IFsm* machine) override;
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;
    void ArrivePos() override;
};

}  // namespace Robot

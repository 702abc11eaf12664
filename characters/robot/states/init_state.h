#pragma once

#include "characters/robot/states/robot_subscriber_base.h"

namespace Robot {

// Parked at home: while robot time is left, takes the first clearing order and drives off.
class InitState final : public SubscriberBase {
protected:
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace Robot

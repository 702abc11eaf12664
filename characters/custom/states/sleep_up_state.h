#pragma once

#include "characters/custom/states/subscriber_base.h"

namespace Customer {

// Gets up from the mask station, frees it and heads for the cashier desk.
class SleepUpState final : public SubscriberBase {
protected:
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(IFsm* machine, bool isShutdown) override;
};

}  // namespace Customer

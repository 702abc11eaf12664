#pragma once

#include "characters/custom/states/subscriber_base.h"

namespace Customer {

// At the front of the payment queue: the desk takes the payment; then the customer leaves.
class PaymentState final : public SubscriberBase {
protected:
    void OnEnter(IFsm* machine) override;
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(IFsm* machine, bool isShutdown) override;
};

}  // namespace Customer

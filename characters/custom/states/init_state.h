#pragma once

#include "characters/custom/states/subscriber_base.h"

namespace Customer {

// Decides the route by kind: a queue to join, or a place to go to at once.
class InitState final : public SubscriberBase {
protected:
    void OnEnter(IFsm* machine) override;
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;

private:
    void ReportKind() const;
};

}  // namespace Customer

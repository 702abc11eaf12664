#pragma once

#include "characters/custom/states/subscriber_base.h"

namespace Customer {

// Quarrels at the quarrel spot until a worker has settled it, then leaves.
class StartQuarelState final : public SubscriberBase {
protected:
    void OnEnter(IFsm* machine) override;
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(IFsm* machine, bool isShutdown) override;

private:
    void StartQuarrel();
};

}  // namespace Customer

#pragma once

#include "characters/custom/states/subscriber_base.h"

namespace Customer {

// At the front of its queue: reserves the first free station of its kind, sitting down to wait
// while there is none; once one is reserved it steps out of the queue and walks there.
class FindStationState : public SubscriberBase {
protected:
    void OnEnter(IFsm* machine) override;
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(IFsm* machine, bool isShutdown) override;
    void OnAnimationEvent(const std::string& name) override;

    // The first free station of the kind, nullptr when none is free.
    virtual LoomkitRuntime::EntityChildView* FreeStation() const = 0;
    virtual void GoToStation() = 0;

private:
    bool TryReserve();

    bool m_Reserved = false;
};

}  // namespace Customer

#pragma once

#include "characters/custom/states/subscriber_base.h"

class ICutHairInterface;

namespace Customer {

// Lies down at a washing or mask station (turn, sit on its edge, lie back) and tells the
// station it is in place; moves on once the station's work is finished.
class LieStationState : public SubscriberBase {
public:
    static constexpr float SitOnEdgeTime = 0.5f;
    static constexpr float LieBackTime = 0.8f;

    void Clear() override;

protected:
    void OnEnter(IFsm* machine) override;
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(IFsm* machine, bool isShutdown) override;
    void OnAnimationEvent(const std::string& name) override;

    // The work is finished: the customer's look changes and it moves on.
    virtual void Served() = 0;
    // Whether the customer stands up when it leaves (not when it sleeps on with its mask).
    virtual bool GetsUp() const { return true; }

    ICutHairInterface* station = nullptr;

private:
    void SitOnEdge();
};

}  // namespace Customer

#pragma once

#include "characters/custom/states/subscriber_base.h"

class ICutHairInterface;

namespace Customer {

// Sits in the cutting chair (or the VIP chair) until cut; the uncut hairstyle replaces the wet
// look once the cut begins.
class WaitCutHairState final : public SubscriberBase {
public:
    void Clear() override;

protected:
    void OnEnter(IFsm* machine) override;
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(IFsm* machine, bool isShutdown) override;
    void OnAnimationEvent(const std::string& name) override;

private:
    void SitDown();

    ICutHairInterface* m_Station = nullptr;
    bool m_WorkStarted = false;
};

}  // namespace Customer

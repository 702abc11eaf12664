#pragma once

#include "characters/custom/states/subscriber_base.h"

class ICutHairInterface;

namespace Customer {

// Washed, sitting up at the washing station with the washing tip pulsing over its head until
// a cutting station is free; then it reserves it, frees the washing station and walks on.
class FindCutHairState final : public SubscriberBase {
public:
    static constexpr float PulseScale = 1.2f;
    static constexpr float PulseTime = 0.5f;
    static constexpr float SitUpTime = 0.25f;

    void Clear() override;

protected:
    void OnEnter(IFsm* machine) override;
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(IFsm* machine, bool isShutdown) override;

private:
    ICutHairInterface* m_WashStation = nullptr;
};

}  // namespace Customer

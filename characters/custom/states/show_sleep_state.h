#pragma once

#include "characters/custom/states/subscriber_base.h"

class ICutHairInterface;
class TimeKeepData;

namespace Customer {

// Sleeps with the mask on, the progress over its head filling, then sits up.
class ShowSleepState final : public SubscriberBase {
public:
    static constexpr float SleepTime = 10.f;
    static constexpr float SitUpTime = 0.25f;

    void Clear() override;

protected:
    void OnEnter(IFsm* machine) override;
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(IFsm* machine, bool isShutdown) override;

private:
    void ReleaseStopwatch();

    ICutHairInterface* m_Station = nullptr;
    TimeKeepData* m_Stopwatch = nullptr;
};

}  // namespace Customer

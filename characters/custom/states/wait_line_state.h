#pragma once

#include "characters/custom/states/subscriber_base.h"

class QuarrelChild;
class TimeKeepData;

namespace Customer {

// Waits at its queue place: sits at places 1 and 2, looks annoyed now and then further back,
// watches the quarrel spot at place 3 of the washing queue; moves on at the front.
class WaitLineState final : public SubscriberBase {
public:
    // Place 3 of the washing queue can be drawn into a quarrel.
    static constexpr int QuarrelPlace = 3;
    static constexpr float WaitFaceTime = 1.5f;
    static constexpr float MinWaitFaceDelay = 4.f;
    static constexpr float MaxWaitFaceDelay = 10.f;

    void Clear() override;
    // A customer whose place moved steps back to its standing spot and walks to the new one.
    void OnLineupChange(ConstClassValue::LineUpType type) override;

protected:
    void OnEnter(IFsm* machine) override;
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(IFsm* machine, bool isShutdown) override;
    void OnAnimationEvent(const std::string& name) override;

private:
    void GoOnAtFront(ConstClassValue::LineUpType type);
    bool QuarrelGoingOn() const;
    void UpdateWaitFace();
    void ReleaseStopwatch();

    QuarrelChild* m_QuarrelSpot = nullptr;
    TimeKeepData* m_Stopwatch = nullptr;
};

}  // namespace Customer

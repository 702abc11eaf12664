#pragma once

#include "characters/staff/states/hire_subscriber_base.h"

class SharmpooProvideChild;
class TimeKeepData;

namespace HireCharacter {

// At the shampoo shelf: faces it, takes a bottle a frame until both hands are full, waits a
// moment and carries them to the washing station.
class GetSharmpooState final : public SubscriberBase {
public:
    static constexpr float kLeaveDelay = 0.2f;

    void Clear() override;

protected:
    bool NeedsMission() const override { return true; }
    void OnEnter(IFsm* machine) override;
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(IFsm* machine, bool isShutdown) override;

private:
    void ReleaseClock();

    SharmpooProvideChild* m_Provider = nullptr;
    TimeKeepData* m_Clock = nullptr;
};

}  // namespace HireCharacter

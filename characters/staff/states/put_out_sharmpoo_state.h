#pragma once

#include "characters/staff/states/hire_subscriber_base.h"

class WashHairEntityChild;

namespace HireCharacter {

// At the washing station that asked for shampoo: faces its bottle places and hands bottles
// over while it holds fewer than two, until the station ends the order.
class PutOutSharmpooState final : public SubscriberBase {
public:
    void Clear() override;

protected:
    bool NeedsMission() const override { return true; }
    void OnEnter(IFsm* machine) override;
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(IFsm* machine, bool isShutdown) override;

private:
    WashHairEntityChild* m_Station = nullptr;
};

}  // namespace HireCharacter

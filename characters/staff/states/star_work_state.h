#pragma once

#include "characters/staff/states/hire_subscriber_base.h"

class ICanWorkModuleInterface;

namespace HireCharacter {

// Works at the station until it ends the order or the player takes the order over.
class StarWorkState final : public SubscriberBase {
public:
    void Clear() override;

protected:
    bool NeedsMission() const override { return true; }
    void OnEnter(IFsm* machine) override;
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(IFsm* machine, bool isShutdown) override;

private:
    ICanWorkModuleInterface* m_Station = nullptr;
};

}  // namespace HireCharacter

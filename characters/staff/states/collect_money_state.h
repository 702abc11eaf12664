#pragma once

#include "characters/staff/states/hire_subscriber_base.h"

class ICanWorkModuleInterface;

namespace HireCharacter {

// The cashier at the desk for good: works the till whenever a paying customer waits.
class CollectMoneyState final : public SubscriberBase {
public:
    void Clear() override;

protected:
    void OnEnter(IFsm* machine) override;
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;

private:
    ICanWorkModuleInterface* m_Desk = nullptr;
};

}  // namespace HireCharacter

#pragma once

#include "characters/robot/states/robot_subscriber_base.h"

class ICanWorkModuleInterface;

namespace Robot {

// Turns to the stand, then clears the hair until the rubbish point ends the order.
class StartWorkState final : public SubscriberBase {
public:
    void Clear() override;

protected:
    void OnEnter(IFsm* machine) override;
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(IFsm* machine, bool isShutdown) override;

private:
    ICanWorkModuleInterface* m_Station = nullptr;
};

}  // namespace Robot

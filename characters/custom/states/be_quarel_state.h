#pragma once

#include "characters/custom/states/subscriber_base.h"

class QuarrelChild;

namespace Customer {

// Drawn into a quarrel from place 3 of the washing queue: turns to the quarrelling customer and
// argues until the spot is free again, then closes the queue's holes and walks to its place.
class BeQuarelState final : public SubscriberBase {
public:
    void Clear() override;

protected:
    void OnEnter(IFsm* machine) override;
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(IFsm* machine, bool isShutdown) override;

private:
    void StartArguing();

    QuarrelChild* m_Spot = nullptr;
};

}  // namespace Customer

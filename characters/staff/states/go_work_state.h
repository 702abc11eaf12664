#pragma once

#include "characters/staff/states/hire_subscriber_base.h"

namespace HireCharacter {

// Walks to the work stand of the station whose order was taken.
class GoWorkState final : public WalkDesinationState {
protected:
    bool NeedsMission() const override { return true; }
    void OnEnter(IFsm* machine) override;
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;
    void ArrivePos() override;
};

}  // namespace HireCharacter

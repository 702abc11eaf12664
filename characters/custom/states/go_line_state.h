#pragma once

#include "characters/custom/states/walk_desination_state.h"

namespace Customer {

// Walks to the customer's place in its queue; a queue change on the way retargets the walk.
class GoLineState final : public WalkDesinationState {
public:
    // Retargets the walk when the customer's place moved.
    void OnLineupChange(ConstClassValue::LineUpType type) override;

protected:
    void OnEnter(IFsm* machine) override;
    void ArrivePos() override;
};

}  // namespace Customer

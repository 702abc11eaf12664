#pragma once

#include "characters/custom/states/walk_desination_state.h"

namespace Customer {

// Walks to the quarrel spot.
class GoQuarelState final : public WalkDesinationState {
protected:
    void OnEnter(IFsm* machine) override;
    void ArrivePos() override;
};

}  // namespace Customer

#pragma once

#include "characters/custom/states/walk_desination_state.h"

namespace Customer {

// Walks to the cashier desk's queue entry and joins the payment queue there.
class GoCashierDeskState final : public WalkDesinationState {
protected:
    void OnEnter(IFsm* machine) override;
    void ArrivePos() override;
};

}  // namespace Customer

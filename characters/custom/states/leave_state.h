#pragma once

#include "characters/custom/states/walk_desination_state.h"

namespace Customer {

// Walks out of the salon and is hidden at the exit.
class LeaveState final : public WalkDesinationState {
protected:
    void OnEnter(IFsm* machine) override;
    void OnLeave(IFsm* machine, bool isShutdown) override;
    void ArrivePos() override;
    bool CanWalk() const override;

private:
    bool m_Arrived = false;
};

}  // namespace Customer

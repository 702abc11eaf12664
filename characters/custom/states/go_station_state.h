#pragma once

#include "characters/custom/states/walk_desination_state.h"

namespace Customer {

// Walks to the "endPos" stand of the reserved station, then waits there in the next state.
class GoStationState : public WalkDesinationState {
protected:
    void OnEnter(IFsm* machine) override;
};

}  // namespace Customer

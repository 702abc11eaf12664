/*
 * Sets the walk's target from the reserved station after the base OnEnter; subclasses choose the
 * state that follows.
 */
#include "characters/custom/states/go_station_state.h"

#include "scene/i_cut_hair_interface.h"

namespace Customer {

void GoStationState::OnEnter(IFsm* machine) {
    WalkDesinationState::OnEnter(machine);
    if (ICutHairInterface* station = PlayStation())
        endTransform = station->GetCustomerStand(ConstClassValue::CustomStand_WalkEndPos);
}

}  // namespace Customer

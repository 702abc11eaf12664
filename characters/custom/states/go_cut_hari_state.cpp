#include "characters/custom/states/go_cut_hari_state.h"

#include "characters/custom/custom_states.h"

namespace Customer {

// Ends the walk to the station by switching to WaitCutHairState.
void GoCutHariState::ArrivePos() { ChangeState<WaitCutHairState>(fsm); }

}  // namespace Customer

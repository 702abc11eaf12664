#include "characters/custom/states/go_mask_state.h"

#include "characters/custom/custom_states.h"

namespace Customer {

// Ends the walk to the station by switching to WaitMaskState.
void GoMaskState::ArrivePos() { ChangeState<WaitMaskState>(fsm); }

}  // namespace Customer

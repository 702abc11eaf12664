/*
 * Shows the applied mask, then moves the customer on to sleeping.
 */
#include "characters/custom/states/wait_mask_state.h"

#include "characters/custom/custom_states.h"

namespace Customer {

void WaitMaskState::Served() {
    Owner()->ShowMaskInfo();
    ChangeState<ShowSleepState>(fsm);
}

}  // namespace Customer

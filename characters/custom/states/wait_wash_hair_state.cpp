/*
 * Shows the washed hair, then sends the customer to find its haircut.
 */
#include "characters/custom/states/wait_wash_hair_state.h"

#include "characters/custom/custom_states.h"

namespace Customer {

void WaitWashHairState::Served() {
    Owner()->ShowWashHair();
    ChangeState<FindCutHairState>(fsm);
}

}  // namespace Customer

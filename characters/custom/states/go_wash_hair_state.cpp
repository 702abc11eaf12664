#include "characters/custom/states/go_wash_hair_state.h"

#include "characters/custom/custom_states.h"

namespace Customer {

// Ends the walk to the station by switching to WaitWashHairState.
void GoWashHairState::ArrivePos() { ChangeState<WaitWashHairState>(fsm); }

}  // namespace Customer

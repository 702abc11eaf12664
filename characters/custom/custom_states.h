#pragma once

#include <vector>

#include "characters/custom/states/be_quarel_state.h"
#include "characters/custom/states/find_cut_hair_state.h"
#include "characters/custom/states/find_mask_state.h"
#include "characters/custom/states/find_wash_hair_state.h"
#include "characters/custom/states/go_cashier_desk_state.h"
#include "characters/custom/states/go_cut_hari_state.h"
#include "characters/custom/states/go_line_state.h"
#include "characters/custom/states/go_mask_state.h"
#include "characters/custom/states/go_quarel_state.h"
#include "characters/custom/states/go_wash_hair_state.h"
#include "characters/custom/states/init_state.h"
#include "characters/custom/states/leave_state.h"
#include "characters/custom/states/payment_state.h"
#include "characters/custom/states/show_cut_after_hair_state.h"
#include "characters/custom/states/show_sleep_state.h"
#include "characters/custom/states/sleep_up_state.h"
#include "characters/custom/states/start_quarel_state.h"
#include "characters/custom/states/wait_cut_hair_state.h"
#include "characters/custom/states/wait_line_state.h"
#include "characters/custom/states/wait_mask_state.h"
#include "characters/custom/states/wait_wash_hair_state.h"

namespace Customer {

// The 21 states of a customer's machine, taken from the pool into states (replacing what it
// held), in the order the machine is built; the machine starts in InitState.
void CreateStates(std::vector<Loomkit::FsmState<CustomEntity>*>& states);

}  // namespace Customer

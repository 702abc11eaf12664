#pragma once

#include <vector>

#include "characters/staff/states/collect_money_state.h"
#include "characters/staff/states/get_sharmpoo_state.h"
#include "characters/staff/states/go_get_sharmpoo_state.h"
#include "characters/staff/states/go_put_out_sharmpoo_state.h"
#include "characters/staff/states/go_rubiish_state.h"
#include "characters/staff/states/go_work_state.h"
#include "characters/staff/states/init_state.h"
#include "characters/staff/states/put_out_rubbish_state.h"
#include "characters/staff/states/put_out_sharmpoo_state.h"
#include "characters/staff/states/star_work_state.h"
#include "framework/core/fsm/fsm_state.h"

class HireCharacterEntity;

namespace HireCharacter {

// The 10 states of a staff member's machine, taken from the pool into states (replacing what
// it held), in build order; it starts in InitState.
void CreateStates(std::vector<Loomkit::FsmState<HireCharacterEntity>*>& states);

}  // namespace HireCharacter

#pragma once

#include <vector>

#include "characters/staff/states/collect_money_state.h"
#include "characters/staff/states/go_work_state.h"
#include "characters/staff/states/init_state.h"
#include "characters/staff/states/star_work_state.h"
#include "framework/core/fsm/fsm_state.h"

class HireCharacterEntity;

namespace HireCharacter {

// The states of a staff member's machine, in build order; it starts in InitState.
std::vector<Loomkit::FsmState<HireCharacterEntity>*> CreateStates();

}  // namespace HireCharacter

#pragma once

#include "characters/staff/states/go_mission_stand_state.h"
#include "characters/staff/states/put_out_sharmpoo_state.h"

namespace HireCharacter {

// Carries the bottles to the work stand of the washing station that asked for shampoo.
class GoPutOutSharmpooState final : public GoMissionStandState<PutOutSharmpooState> {};

}  // namespace HireCharacter

#pragma once

#include "characters/staff/states/go_mission_stand_state.h"
#include "characters/staff/states/star_work_state.h"

namespace HireCharacter {

// Walks to the work stand of the station whose order was taken.
class GoWorkState final : public GoMissionStandState<StarWorkState> {};

}  // namespace HireCharacter

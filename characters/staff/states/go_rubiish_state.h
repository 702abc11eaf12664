#pragma once

#include "characters/staff/states/go_service_point_state.h"
#include "characters/staff/states/put_out_rubbish_state.h"
#include "scene/trash_can_child.h"

namespace HireCharacter {

// Walks to the trash can with bottles nobody asked for.
class GoRubiishState final : public GoServicePointState<TrashCanChild, PutOutRubbishState> {};

}  // namespace HireCharacter

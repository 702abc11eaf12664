/*
 * Plugs the mask station lookup and GoMaskState into the shared wait.
 */
#include "characters/custom/states/find_mask_state.h"

#include "characters/custom/custom_states.h"
#include "scene/world_entity.h"

namespace Customer {

// Needs a non-null world; TryReserve checks that first.
LoomkitRuntime::EntityChildView* FindMaskState::FreeStation() const {
    return world->GetLeiSureModule<MaskEntityChild>();
}

void FindMaskState::GoToStation() { ChangeState<GoMaskState>(fsm); }

}  // namespace Customer

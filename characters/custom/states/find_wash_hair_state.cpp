/*
 * Plugs the washing station lookup and GoWashHairState into the shared wait.
 */
#include "characters/custom/states/find_wash_hair_state.h"

#include "characters/custom/custom_states.h"
#include "scene/world_entity.h"

namespace Customer {

// Needs a non-null world; TryReserve checks that first.
LoomkitRuntime::EntityChildView* FindWashHairState::FreeStation() const {
    return world->GetLeiSureModule<WashHairEntityChild>();
}

void FindWashHairState::GoToStation() { ChangeState<GoWashHairState>(fsm); }

}  // namespace Customer

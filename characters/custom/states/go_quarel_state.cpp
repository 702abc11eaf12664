/*
 * Feeds the world's Quarrel point to the shared walk and switches to StartQuarelState on arrival.
 */
#include "characters/custom/states/go_quarel_state.h"

#include "characters/custom/custom_states.h"
#include "engine/core/transform.h"
#include "scene/world_entity.h"

namespace Customer {

void GoQuarelState::OnEnter(IFsm* machine) {
    WalkDesinationState::OnEnter(machine);
    // Without the point, endTransform stays as the base OnEnter left it.
    if (world != nullptr && world->Bind() != nullptr && world->Bind()->Quarrel != nullptr)
        endTransform = TransformStruct(*world->Bind()->Quarrel);
}

void GoQuarelState::ArrivePos() { ChangeState<StartQuarelState>(fsm); }

}  // namespace Customer

/*
 * Walks the customer to the CustomLeave point, then counts it and has its entity hidden. The
 * m_Arrived flag ends the walking through CanWalk once the point is reached.
 */
#include "characters/custom/states/leave_state.h"

#include "characters/custom/custom_entity.h"
#include "characters/custom/customer_registry.h"
#include "engine/core/transform.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/entity/entity_component.h"
#include "scene/world_entity.h"

namespace Customer {

void LeaveState::OnEnter(IFsm* machine) {
    WalkDesinationState::OnEnter(machine);
    m_Arrived = false;
    if (world != nullptr && world->Bind() != nullptr && world->Bind()->CustomLeave != nullptr)
        endTransform = TransformStruct(*world->Bind()->CustomLeave);
}

bool LeaveState::CanWalk() const { return !m_Arrived && WalkDesinationState::CanWalk(); }

void LeaveState::ArrivePos() {
    // Set before the hiding, so that CanWalk is already false if no entity component is found and
    // the state lives on.
    m_Arrived = true;
    // Customers that came to quarrel are kept out of the served count.
    if (!Owner()->IsQuarel()) CustomerRegistry::Instance().CountServed();
    // Hiding destroys this machine; nothing of the state is used after this call.
    if (auto* entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>())
        entities->HideEntity(Owner());
}

void LeaveState::OnLeave(IFsm* machine, bool isShutdown) {
    m_Arrived = false;
    WalkDesinationState::OnLeave(machine, isShutdown);
}

}  // namespace Customer

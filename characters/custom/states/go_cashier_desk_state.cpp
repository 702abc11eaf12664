/*
 * Aims the shared walk at ReadyLinePos, then joins the desk's queue and hands over to GoLineState.
 */
#include "characters/custom/states/go_cashier_desk_state.h"

#include "characters/custom/custom_states.h"
#include "engine/core/transform.h"
#include "scene/cashier_desk_entity_child.h"

namespace Customer {

void GoCashierDeskState::OnEnter(IFsm* machine) {
    WalkDesinationState::OnEnter(machine);
    const CashierDeskEntityChild* desk = CashierDesk();
    if (desk != nullptr && desk->Bind() != nullptr && desk->Bind()->ReadyLinePos != nullptr)
        endTransform = TransformStruct(*desk->Bind()->ReadyLinePos);
}

void GoCashierDeskState::ArrivePos() {
    CashierDeskEntityChild* desk = CashierDesk();
    if (desk == nullptr || desk->CashierLineUp == nullptr) return;
    // Join before switching: GoLineState::OnEnter reads the queue and the index to find its
    // target.
    JoinLine(desk->CashierLineUp);
    ChangeState<GoLineState>(fsm);
}

}  // namespace Customer

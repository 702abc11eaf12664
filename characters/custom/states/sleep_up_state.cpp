/*
 * Passes straight through: its OnUpdate moves the customer to the walk-end stand, frees the mask
 * station, stores a cashier desk and switches to GoCashierDeskState. OnLeave drops the sitting
 * pose.
 */
#include "characters/custom/states/sleep_up_state.h"

#include "characters/custom/custom_states.h"
#include "scene/i_cut_hair_interface.h"
#include "scene/world_entity.h"

namespace Customer {

void SleepUpState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    SubscriberBase::OnUpdate(machine, elapseSeconds, realElapseSeconds);
    CustomEntity* customer = Owner();
    // Ends sit-up tweens begun in ShowSleepState, which would compete with the move below.
    customer->StopTweens();
    if (ICutHairInterface* station = PlayStation()) {
        customer->MoveToThenTeleport(
            station->GetCustomerStand(ConstClassValue::CustomStand_WalkEndPos).Position,
            ConstClassValue::GoStandTime);
        station->CustomLeave();
    }
    // Comes after the station has been used and freed, since the desk now takes over this entry.
    Remove(ConstClassValue::PlayModule);
    SetPlayModule(world != nullptr ? world->GetLeiSureModule<CashierDeskEntityChild>() : nullptr);
    customer->SetBool(ConstClassValue::Aniamtion_IsSitHair, true);
    ChangeState<GoCashierDeskState>(machine);
}

void SleepUpState::OnLeave(IFsm* machine, bool isShutdown) {
    Owner()->SetBool(ConstClassValue::Aniamtion_IsSitHair, false);
    SubscriberBase::OnLeave(machine, isShutdown);
}

}  // namespace Customer

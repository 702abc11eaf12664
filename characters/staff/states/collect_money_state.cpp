/*
 * Drives the cash desk from the cashier's update: the desk is read from the owner on entry, and
 * its work type then decides whether work is begun, advanced or left idle.
 */
#include "characters/staff/states/collect_money_state.h"

#include "characters/movement/i_path_move_interface.h"
#include "scene/i_can_work_module_interface.h"

namespace HireCharacter {

void CollectMoneyState::Clear() {
    SubscriberBase::Clear();
    m_Desk = nullptr;
}

void CollectMoneyState::OnEnter(IFsm* machine) {
    SubscriberBase::OnEnter(machine);
    m_Desk = machine->Owner()->PlayModule();
    if (mover != nullptr) mover->StopWalk();
}

void CollectMoneyState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    SubscriberBase::OnUpdate(machine, elapseSeconds, realElapseSeconds);
    HireCharacterEntity& cashier = *machine->Owner();
    // Without a desk the state counts as Lock, which falls to the last branch and sets the work
    // animation to 0.
    const auto state =
        m_Desk != nullptr ? m_Desk->WorkType().Value() : ConstClassValue::ModuleWorkType::Lock;
    if (state == ConstClassValue::ModuleWorkType::WaitWork) {
        cashier.SetInteger(kWorkType, m_Desk->GetWorkAnimationParameters());
        // Passes no time yet; elapsed time goes in from the next update that finds the desk
        // Working.
        m_Desk->StartWork(0.f);
    } else if (state == ConstClassValue::ModuleWorkType::Working) {
        m_Desk->StartWork(elapseSeconds);
    } else {
        cashier.SetInteger(kWorkType, 0);
    }
}

}  // namespace HireCharacter

/*
 * Empties the hands of a staff member at the trash can and returns to InitState. Entry looks up
 * the can and starts a turn; handing over waits for Ready(). The state needs no order, so the
 * choice of work resumes only once nothing is carried.
 */
#include "characters/staff/states/put_out_rubbish_state.h"

#include "characters/staff/states/init_state.h"
#include "engine/core/transform.h"
#include "scene/trash_can_child.h"

namespace HireCharacter {

void PutOutRubbishState::Clear() {
    m_TrashCan = nullptr;
    SubscriberBase::Clear();
}

void PutOutRubbishState::OnEnter(IFsm* machine) {
    SubscriberBase::OnEnter(machine);
    m_TrashCan = WorldModule<TrashCanChild>();
    if (engine::Transform* area = TriggerNode<TrashCanChild>())
        TurnTo(area->EulerAngles());
    else
        TurnToward(engine::Vector3::zero());
}

void PutOutRubbishState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    SubscriberBase::OnUpdate(machine, elapseSeconds, realElapseSeconds);
    if (!Ready()) return;
    HireCharacterEntity& staff = *machine->Owner();
    // Tested before a bottle is handed over, so the state ends one update after the last one: with
    // two bottles, the third ready update leaves.
    if (!staff.CarriesSomething()) {
        ChangeState<InitState>(machine);
        return;
    }
    // One bottle a frame; without a trash can in the world they are simply dropped.
    if (m_TrashCan != nullptr)
        staff.HandBottleTo(*m_TrashCan);
    else
        staff.DropBottles();
}

void PutOutRubbishState::OnLeave(IFsm* machine, bool isShutdown) {
    m_TrashCan = nullptr;
    SubscriberBase::OnLeave(machine, isShutdown);
}

}  // namespace HireCharacter

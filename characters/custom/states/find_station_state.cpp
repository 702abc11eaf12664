/*
 * Runs the wait that concrete station searches share through FreeStation and GoToStation.
 * TryReserve is called on entry and then on each update until it succeeds. The update that finds a
 * reservation takes the customer out of the queue and lets the subclass choose the next state.
 */
#include "characters/custom/states/find_station_state.h"

#include "scene/line_up_child.h"

namespace Customer {

void FindStationState::OnEnter(IFsm* machine) {
    SubscriberBase::OnEnter(machine);
    m_Reserved = false;
    // Even with a station reserved here, leaving the queue is left to OnUpdate.
    if (TryReserve()) return;
    Owner()->SetBool(ConstClassValue::Aniamtion_IsSit, true);
    Owner()->SetTrigger(ConstClassValue::Aniamtion_StartSit);
}

bool FindStationState::TryReserve() {
    LoomkitRuntime::EntityChildView* station = world != nullptr ? FreeStation() : nullptr;
    if (station == nullptr) return false;
    Reserve(station);
    m_Reserved = true;
    return true;
}

void FindStationState::OnAnimationEvent(const std::string& name) {
    LineUpChild* queue = LineType();
    if (name != ConstClassValue::Aniamtion_StartSit || queue == nullptr) return;
    Owner()->MoveTo(queue->GetLinePos(0, true).Position, ConstClassValue::TurnRoundTime);
}

void FindStationState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    SubscriberBase::OnUpdate(machine, elapseSeconds, realElapseSeconds);
    // Once m_Reserved is set, the short circuit keeps a second station from being reserved.
    if (!m_Reserved && !TryReserve()) return;
    Owner()->StopTweens();
    if (LineUpChild* queue = LineType()) {
        Owner()->MoveToThenTeleport(queue->GetLinePos(0, false).Position, StepBackTime);
        queue->LeaveLine(Owner());
    }
    Remove(ConstClassValue::CustomerLineTypeStr);
    GoToStation();
}

void FindStationState::OnLeave(IFsm* machine, bool isShutdown) {
    Owner()->SetBool(ConstClassValue::Aniamtion_IsSit, false);
    SubscriberBase::OnLeave(machine, isShutdown);
}

}  // namespace Customer

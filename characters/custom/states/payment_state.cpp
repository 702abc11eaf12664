/*
 * Reports to the desk on entry, then polls until the work is finished, clears the customer's
 * queue, module and finish entries and switches to LeaveState.
 */
#include "characters/custom/states/payment_state.h"

#include "characters/custom/custom_states.h"
#include "scene/line_up_child.h"

namespace Customer {

void PaymentState::OnEnter(IFsm* machine) {
    SubscriberBase::OnEnter(machine);
    ArriveAtDesk();
}

void PaymentState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    SubscriberBase::OnUpdate(machine, elapseSeconds, realElapseSeconds);
    if (!WorkFinished()) return;
    Owner()->StopTweens();
    // The desk has usually taken the customer out already; leaving again only tells the queue.
    if (LineUpChild* queue = LineType()) queue->LeaveLine(Owner());
    // The queue is looked up and told before its entry is removed.
    Remove(ConstClassValue::CustomerLineTypeStr);
    Remove(ConstClassValue::PlayModule);
    Remove(ConstClassValue::WorkFinish);
    ChangeState<LeaveState>(machine);
}

void PaymentState::OnLeave(IFsm* machine, bool isShutdown) {
    // Covers exits that bypass OnUpdate's own stop, such as a shutdown.
    Owner()->StopTweens();
    SubscriberBase::OnLeave(machine, isShutdown);
}

}  // namespace Customer

/*
 * Turns a queue index into a walking target, on entry and again whenever the customer's own queue
 * reports a change.
 */
#include "characters/custom/states/go_line_state.h"

#include "characters/custom/custom_states.h"
#include "scene/line_up_child.h"

namespace Customer {

void GoLineState::OnEnter(IFsm* machine) {
    WalkDesinationState::OnEnter(machine);
    if (LineUpChild* queue = LineType()) endTransform = queue->GetLinePos(LineIndex(), false);
}

void GoLineState::OnLineupChange(ConstClassValue::LineUpType type) {
    LineUpChild* queue = LineType();
    if (queue == nullptr || type != KindOf(queue)) return;
    const int place = queue->GetLineupIndex(Owner());
    // A negative or unchanged place leaves the walk alone; going from 3 to 2 stores 2 and
    // retargets.
    if (place < 0 || place == LineIndex()) return;
    SetLineIndex(place);
    endTransform = queue->GetLinePos(place, false);
}

void GoLineState::ArrivePos() { ChangeState<WaitLineState>(fsm); }

}  // namespace Customer

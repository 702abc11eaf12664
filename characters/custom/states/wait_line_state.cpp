/*
 * Keeps a customer at its queue place and picks its way out. At the front it goes straight on to
 * the state that fits the queue's kind; further back it waits until its place changes or a quarrel
 * draws it in. The index on the blackboard is the last place it took up, and OnLineupChange
 * compares it with the queue's own answer to notice a move. Waiting faces run on a pooled
 * stopwatch that must go back to the pool when the state ends.
 */
#include "characters/custom/states/wait_line_state.h"

#include "characters/custom/custom_states.h"
#include "characters/custom/custom_tip_uibind.h"
#include "economy/time_keep_data.h"
#include "engine/core/random.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/utility/utility_text.h"
#include "framework/runtime/components/log.h"
#include "scene/line_up_child.h"
#include "scene/world_entity.h"

namespace Customer {

using LineUpType = ConstClassValue::LineUpType;
using ModuleWorkType = ConstClassValue::ModuleWorkType;

namespace {

bool SeatedQueue(LineUpType type) {
    return type == LineUpType::WashHair || type == LineUpType::Mask;
}

}  // namespace

void WaitLineState::Clear() {
    ReleaseStopwatch();
    m_QuarrelSpot = nullptr;
    SubscriberBase::Clear();
}

void WaitLineState::OnEnter(IFsm* machine) {
    SubscriberBase::OnEnter(machine);
    LineUpChild* queue = LineType();
    if (queue == nullptr) return;
    const int place = LineIndex();
    const LineUpType type = KindOf(queue);
    Owner()->TurnTo(queue->GetLinePos(place, false).EulerAngles, ConstClassValue::TurnRoundTime);
    if (place <= 0) {
        // Removed before moving on, so a queue change reported afterwards fails the HasLineIndex
        // test and cannot send the customer back to walking in line.
        Remove(ConstClassValue::LineUpIndex);
        GoOnAtFront(type);
        return;
    }
    if (!SeatedQueue(type)) return;
    // Only these two places have the customer sit; the StartSit animation event then moves it from
    // its standing spot to the seated position.
    if (place == 1 || place == 2) {
        Owner()->SetBool(ConstClassValue::Aniamtion_IsSit, true);
        Owner()->SetTrigger(ConstClassValue::Aniamtion_StartSit);
    }
    // The spot stays null for every other queue and place, which makes QuarrelGoingOn false there.
    if (type == LineUpType::WashHair && place == QuarrelPlace && world != nullptr)
        m_QuarrelSpot = world->GetLeiSureModule<QuarrelChild>();
}

void WaitLineState::GoOnAtFront(LineUpType type) {
    switch (type) {
        case LineUpType::Pay:
            ChangeState<PaymentState>(fsm);
            return;
        case LineUpType::Mask:
            ChangeState<FindMaskState>(fsm);
            return;
        case LineUpType::WashHair:
            ChangeState<FindWashHairState>(fsm);
            return;
        default:
            // Any other kind, None included, is only logged, and the customer stays in this state.
            LoomkitRuntime::Log::Error(Loomkit::Utility::Text::Format(
                "LineUpType:{0} is not find deal", static_cast<int>(type)));
    }
}

void WaitLineState::OnAnimationEvent(const std::string& name) {
    LineUpChild* queue = LineType();
    if (name != ConstClassValue::Aniamtion_StartSit || queue == nullptr) return;
    Owner()->MoveTo(queue->GetLinePos(LineIndex(), true).Position, ConstClassValue::TurnRoundTime);
}

void WaitLineState::OnLineupChange(ConstClassValue::LineUpType type) {
    LineUpChild* queue = LineType();
    // Changes of other queues are ignored, and so are changes once the index has been removed at
    // the front.
    if (queue == nullptr || type != KindOf(queue) || !HasLineIndex()) return;
    const int place = queue->GetLineupIndex(Owner());
    const int stored = LineIndex();
    if (place < 0 || place == stored) return;
    // A seated customer first steps back to its standing spot, then walks to the new place.
    Owner()->MoveToThenTeleport(queue->GetLinePos(stored, false).Position, StepBackTime);
    // The step back above needs the old place, so the new one is stored only now, in time for the
    // next state. For example, a customer stored at 3 that the queue now reports at 2 steps back
    // to standing spot 3 and enters GoLineState with 2 stored.
    SetLineIndex(place);
    ChangeState<GoLineState>(fsm);
}

bool WaitLineState::QuarrelGoingOn() const {
    if (m_QuarrelSpot == nullptr) return false;
    const ModuleWorkType state = QuarrelWorkType(*m_QuarrelSpot);
    return state == ModuleWorkType::WaitWork || state == ModuleWorkType::Working ||
           state == ModuleWorkType::Finished;
}

void WaitLineState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    SubscriberBase::OnUpdate(machine, elapseSeconds, realElapseSeconds);
    // The quarrel is checked first and ends the update, so no waiting face can start over it.
    if (QuarrelGoingOn()) {
        Owner()->KillFace();
        ChangeState<BeQuarelState>(machine);
        Owner()->ShowWorkUI(false);
        if (Owner()->tipBind != nullptr) Owner()->ShowEffect(Owner()->tipBind->FaceTip, false);
        return;
    }
    // Applies to the washing and mask queues from place 3 on, behind the customers who sit at 1
    // and 2.
    if (SeatedQueue(KindOf(LineType())) && LineIndex() >= QuarrelPlace) UpdateWaitFace();
}

void WaitLineState::UpdateWaitFace() {
    // The first call only draws a random delay between 4 and 10. Once it has run out, a face is
    // shown and the stopwatch released, so the following update draws a fresh delay.
    if (m_Stopwatch == nullptr) {
        m_Stopwatch =
            TimeKeepData::Create(engine::Random::Range(MinWaitFaceDelay, MaxWaitFaceDelay), true);
        return;
    }
    if (m_Stopwatch->Progress() < 1.f) return;
    ReleaseStopwatch();
    if (Owner()->tipBind != nullptr)
        Owner()->ShowFace(WaitFaceTime, Owner()->RandomFace(Owner()->tipBind->WaitLineFaceList));
}

void WaitLineState::OnLeave(IFsm* machine, bool isShutdown) {
    m_QuarrelSpot = nullptr;
    Owner()->SetBool(ConstClassValue::Aniamtion_IsSit, false);
    ReleaseStopwatch();
    SubscriberBase::OnLeave(machine, isShutdown);
}

// Setting the pointer to null lets OnLeave, Clear and UpdateWaitFace all call this without
// returning the same stopwatch twice.
void WaitLineState::ReleaseStopwatch() {
    if (m_Stopwatch != nullptr) Loomkit::ReferencePool::Release(m_Stopwatch);
    m_Stopwatch = nullptr;
}

}  // namespace Customer

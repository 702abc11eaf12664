/*
 * Takes a customer through its stay in the chair: it turns to the station's stand, sits down,
 * reports its arrival and waits. Animation events drive the sitting, while OnUpdate polls the
 * station's work type for the start of the cut and the WorkFinish flag for its end.
 */
#include "characters/custom/states/wait_cut_hair_state.h"

#include "characters/custom/custom_states.h"
#include "engine/tween/tween.h"
#include "scene/i_cut_hair_interface.h"

namespace Customer {

void WaitCutHairState::Clear() {
    m_Station = nullptr;
    m_WorkStarted = false;
    SubscriberBase::Clear();
}

void WaitCutHairState::OnEnter(IFsm* machine) {
    SubscriberBase::OnEnter(machine);
    m_Station = PlayStation();
    m_WorkStarted = false;
    // Without a station the customer neither turns nor sits, but OnUpdate still moves it on once
    // WorkFinish is set.
    if (m_Station == nullptr) return;
    Owner()
        ->TurnTo(m_Station->GetCustomerStand(ConstClassValue::CustomStand_WalkEndPos).EulerAngles,
                 ConstClassValue::TurnRoundTime)
        .OnComplete([this] { SitDown(); });
}

void WaitCutHairState::SitDown() {
    Owner()->SetBool(ConstClassValue::Aniamtion_IsSitHair, true);
    Owner()->SetTrigger(ConstClassValue::Aniamtion_StartSit);
}

void WaitCutHairState::OnAnimationEvent(const std::string& name) {
    if (m_Station == nullptr) return;
    // The body slides onto the seat while the sit animation plays; the station hears of the
    // arrival only at SitFinish, when the customer is seated.
    if (name == ConstClassValue::Aniamtion_StartSit)
        Owner()->MoveTo(m_Station->GetCustomerStand(ConstClassValue::CustomStand_Sit).Position,
                        ConstClassValue::TurnRoundTime);
    else if (name == "SitFinish")
        m_Station->CustomArrive();
}

void WaitCutHairState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    SubscriberBase::OnUpdate(machine, elapseSeconds, realElapseSeconds);
    // The flag makes the hairstyle change happen once per stay instead of on every frame of the
    // work.
    if (!m_WorkStarted && m_Station != nullptr &&
        m_Station->WorkType().Value() == ConstClassValue::ModuleWorkType::Working) {
        m_WorkStarted = true;
        Owner()->ShowCutBeforeHair();
    }
    if (!WorkFinished()) return;
    Owner()->ShowCutAfterHair();
    // Left on the blackboard, the flag would read as finished work in the next state that calls
    // WorkFinished.
    Remove(ConstClassValue::WorkFinish);
    ChangeState<ShowCutAfterHairState>(machine);
}

void WaitCutHairState::OnLeave(IFsm* machine, bool isShutdown) {
    Owner()->SetBool(ConstClassValue::Aniamtion_IsSitHair, false);
    m_WorkStarted = false;
    m_Station = nullptr;
    SubscriberBase::OnLeave(machine, isShutdown);
}

}  // namespace Customer

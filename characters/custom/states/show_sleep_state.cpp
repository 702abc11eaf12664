/*
 * Times the customer's sleep with a pooled stopwatch. OnEnter creates it and shows the progress
 * display and sleep effect; OnUpdate copies its progress to the display until it reaches 1, then
 * starts the sit-up and switches to SleepUpState. OnLeave takes down what OnEnter showed and opens
 * the eyes.
 */
#include "characters/custom/states/show_sleep_state.h"

#include "characters/custom/custom_states.h"
#include "economy/time_keep_data.h"
#include "framework/core/pool/reference_pool.h"
#include "scene/i_cut_hair_interface.h"

namespace Customer {

void ShowSleepState::Clear() {
    ReleaseStopwatch();
    m_Station = nullptr;
    SubscriberBase::Clear();
}

void ShowSleepState::OnEnter(IFsm* machine) {
    SubscriberBase::OnEnter(machine);
    m_Station = PlayStation();
    // Returns a stopwatch left from an earlier entry before its pointer is overwritten.
    ReleaseStopwatch();
    m_Stopwatch = TimeKeepData::Create(SleepTime, true);
    CustomEntity* customer = Owner();
    customer->ShowWorkUI(true);
    customer->ShowTip(false, true);
    customer->ShowSleepProgress(0.f);
    if (customer->Bind() != nullptr) customer->ShowEffect(customer->Bind()->SleepEffect, true);
}

void ShowSleepState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    SubscriberBase::OnUpdate(machine, elapseSeconds, realElapseSeconds);
    if (m_Stopwatch == nullptr) return;
    const float progress = m_Stopwatch->Progress();
    Owner()->ShowSleepProgress(progress);
    // At 0.4 the display is updated and the sleep goes on; from 1 the customer wakes.
    if (progress < 1.f) return;
    ReleaseStopwatch();
    // Set before OnLeave clears the lying pose, so the customer is not without a pose in between;
    // SleepUpState clears it later.
    Owner()->SetBool(ConstClassValue::Aniamtion_IsSitHair, true);
    if (m_Station != nullptr) {
        const TransformStruct seat =
            m_Station->GetCustomerStand(ConstClassValue::CustomStand_WashSit);
        Owner()->MoveTo(seat.Position, SitUpTime);
        Owner()->TurnTo(seat.EulerAngles, SitUpTime);
    }
    ChangeState<SleepUpState>(machine);
}

void ShowSleepState::OnLeave(IFsm* machine, bool isShutdown) {
    ReleaseStopwatch();
    CustomEntity* customer = Owner();
    customer->SetBool(ConstClassValue::Aniamtion_IsLie, false);
    customer->ShowWorkUI(false);
    if (customer->Bind() != nullptr) customer->ShowEffect(customer->Bind()->SleepEffect, false);
    customer->ShowOpenEyes();
    m_Station = nullptr;
    SubscriberBase::OnLeave(machine, isShutdown);
}

// Nulling the pointer lets Clear, OnEnter, OnUpdate and OnLeave call this in any order without
// releasing the same stopwatch twice.
void ShowSleepState::ReleaseStopwatch() {
    if (m_Stopwatch != nullptr) Loomkit::ReferencePool::Release(m_Stopwatch);
    m_Stopwatch = nullptr;
}

}  // namespace Customer

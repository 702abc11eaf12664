/*
 * Shows off the finished haircut, driven by callbacks and not by an update of its own. OnEnter
 * picks a dance and moves the customer aside, and StartShowing adds the happy face when that move
 * completes. The DanceFinish event then undoes the effect, frees the station and routes the
 * customer by kind.
 */
#include "characters/custom/states/show_cut_after_hair_state.h"

#include "characters/custom/custom_states.h"
#include "characters/custom/custom_tip_uibind.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "scene/i_cut_hair_interface.h"
#include "scene/world_entity.h"

namespace Customer {

void ShowCutAfterHairState::Clear() {
    m_Station = nullptr;
    SubscriberBase::Clear();
}

void ShowCutAfterHairState::OnEnter(IFsm* machine) {
    SubscriberBase::OnEnter(machine);
    CustomEntity* customer = Owner();
    // Dances count from 1, since 0 is the value set once the dance is over; with DanceCount 4 the
    // bounds passed are 1 and 5.
    customer->SetInteger(ConstClassValue::Aniamtion_DangceIndex,
                         engine::Random::Range(1, DanceCount + 1));
    m_Station = PlayStation();
    if (m_Station != nullptr)
        customer
            ->MoveTo(m_Station->GetCustomerStand(ConstClassValue::CustomStand_Dance).Position,
                     StepAsideTime)
            .OnComplete([this] { StartShowing(); });
    if (customer->Bind() != nullptr) customer->ShowEffect(customer->Bind()->FinishEffect, true);
}

void ShowCutAfterHairState::StartShowing() {
    CustomEntity* customer = Owner();
    customer->TeleportHere();
    if (customer->tipBind != nullptr)
        customer->ShowFace(HappyFaceTime,
                           customer->RandomFace(customer->tipBind->WorkFinishFaceList));
}

void ShowCutAfterHairState::OnAnimationEvent(const std::string& name) {
    if (name != "DanceFinish") return;
    CustomEntity* customer = Owner();
    if (customer->Bind() != nullptr) customer->ShowEffect(customer->Bind()->FinishEffect, false);
    Remove(ConstClassValue::PlayModule);
    customer->SetInteger(ConstClassValue::Aniamtion_DangceIndex, 0);
    // Works from m_Station, as the PlayModule entry is already gone.
    if (m_Station != nullptr) m_Station->CustomLeave();
    m_Station = nullptr;
    if (customer->GetCustomType() == ConstClassValue::CustomerType::Vip) {
        ChangeState<LeaveState>(fsm);
        return;
    }
    // Stored before the switch, so that the desk is in place when GoCashierDeskState::OnEnter
    // runs.
    SetPlayModule(world != nullptr ? world->GetLeiSureModule<CashierDeskEntityChild>() : nullptr);
    ChangeState<GoCashierDeskState>(fsm);
}

}  // namespace Customer

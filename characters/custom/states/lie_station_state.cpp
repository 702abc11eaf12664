/*
 * Chains the lying down through callbacks: the turn's OnComplete calls SitOnEdge, the StartLie
 * event moves the customer onto the bed, and LieFinish reports it with CustomArrive. OnUpdate
 * polls for finished work and passes control to the subclass's Served.
 */
#include "characters/custom/states/lie_station_state.h"

#include "engine/tween/tween.h"
#include "scene/i_cut_hair_interface.h"

namespace Customer {

void LieStationState::Clear() {
    station = nullptr;
    SubscriberBase::Clear();
}

void LieStationState::OnEnter(IFsm* machine) {
    SubscriberBase::OnEnter(machine);
    station = PlayStation();
    if (station == nullptr) return;
    Owner()
        ->TurnTo(station->GetCustomerStand(ConstClassValue::CustomStand_WalkEndPos).EulerAngles,
                 ConstClassValue::TurnRoundTime)
        .OnComplete([this] { SitOnEdge(); });
}

void LieStationState::SitOnEdge() {
    // OnLeave and Clear null the station, so a turn that completes after them changes nothing.
    if (station == nullptr) return;
    Owner()->SetBool(ConstClassValue::Aniamtion_IsLie, true);
    Owner()->SetTrigger(ConstClassValue::Aniamtion_StartLie);
    const TransformStruct edge = station->GetCustomerStand(ConstClassValue::CustomStand_WashSit);
    Owner()->MoveTo(edge.Position, SitOnEdgeTime);
    Owner()->TurnTo(edge.EulerAngles, SitOnEdgeTime);
}

void LieStationState::OnAnimationEvent(const std::string& name) {
    if (station == nullptr) return;
    if (name == ConstClassValue::Aniamtion_StartLie) {
        const TransformStruct bed = station->GetCustomerStand(ConstClassValue::CustomStand_Lie);
        Owner()->MoveTo(bed.Position, LieBackTime);
        Owner()->TurnTo(bed.EulerAngles, LieBackTime);
    } else if (name == "LieFinish") {
        station->CustomArrive();
    }
}

void LieStationState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    SubscriberBase::OnUpdate(machine, elapseSeconds, realElapseSeconds);
    if (!WorkFinished()) return;
    // Consumed before Served, so that a following state which polls WorkFinished does not take
    // this result for its own.
    Remove(ConstClassValue::WorkFinish);
    Served();
}

void LieStationState::OnLeave(IFsm* machine, bool isShutdown) {
    // When GetsUp is false the lying pose carries over into the next state, as for ShowSleepState,
    // which clears it in its own OnLeave.
    if (GetsUp()) Owner()->SetBool(ConstClassValue::Aniamtion_IsLie, false);
    station = nullptr;
    SubscriberBase::OnLeave(machine, isShutdown);
}

}  // namespace Customer

/*
 * Stages the quarrel for the customer that came for it. OnEnter turns it to the Quarrel point's
 * angles, and StartQuarrel then sets the pose and face and adds it to the spot. OnUpdate waits for
 * the finished signal, frees the spot and switches to LeaveState.
 */
#include "characters/custom/states/start_quarel_state.h"

#include "characters/custom/custom_states.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "scene/i_cut_hair_interface.h"
#include "scene/world_entity.h"

namespace Customer {

void StartQuarelState::OnEnter(IFsm* machine) {
    SubscriberBase::OnEnter(machine);
    const engine::Transform* point =
        world != nullptr && world->Bind() != nullptr ? world->Bind()->Quarrel : nullptr;
    // With no point there is no turn to wait for, so the quarrel starts directly.
    if (point == nullptr) {
        StartQuarrel();
        return;
    }
    Owner()->TurnTo(point->EulerAngles(), ConstClassValue::TurnRoundTime).OnComplete([this] {
        StartQuarrel();
    });
}

void StartQuarelState::StartQuarrel() {
    Owner()->SetBool(ConstClassValue::Aniamtion_IsQuarel, true);
    Owner()->ShowAngryFace();
    if (ICutHairInterface* spot = PlayStation()) spot->AddCustomer(Owner());
}

void StartQuarelState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    SubscriberBase::OnUpdate(machine, elapseSeconds, realElapseSeconds);
    if (!WorkFinished()) return;
    // Fetched before PlayModule is removed, so that the spot can still be told the customer is
    // leaving.
    ICutHairInterface* spot = PlayStation();
    Remove(ConstClassValue::WorkFinish);
    Remove(ConstClassValue::PlayModule);
    if (spot != nullptr) spot->CustomLeave();
    Owner()->HideAngryFace();
    ChangeState<LeaveState>(machine);
}

void StartQuarelState::OnLeave(IFsm* machine, bool isShutdown) {
    // Done here so that the pose also ends when the state is left without a finished quarrel.
    Owner()->SetBool(ConstClassValue::Aniamtion_IsQuarel, false);
    SubscriberBase::OnLeave(machine, isShutdown);
}

}  // namespace Customer

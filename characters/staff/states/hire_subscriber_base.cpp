/*
 * Gives the staff states their shared services: the carry flag, the turn with its ready flag, the
 * check for a lost order and the lookup of the world. A turn clears m_Ready and its tween sets it
 * on completion, so derived states poll Ready() in their updates. Overrides must call these base
 * methods, since entering and leaving reset the flag.
 */
#include "characters/staff/states/hire_subscriber_base.h"

#include "characters/staff/states/init_state.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/entity/entity_component.h"

namespace HireCharacter {

namespace {
constexpr const char* kIsTake = "IsTake";
}

void SubscriberBase::Clear() {
    CharacterStates::SubscriberStateBase<HireCharacterEntity>::Clear();
    m_Ready = false;
}

void SubscriberBase::OnEnter(IFsm* machine) {
    CharacterStates::SubscriberStateBase<HireCharacterEntity>::OnEnter(machine);
    // A state object can be entered again, so the readiness of an earlier turn must not carry
    // over.
    m_Ready = false;
}

void SubscriberBase::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    CharacterStates::SubscriberStateBase<HireCharacterEntity>::OnUpdate(machine, elapseSeconds,
                                                                        realElapseSeconds);
    machine->Owner()->SetBool(kIsTake, machine->Owner()->CarriesSomething());
}

void SubscriberBase::OnLeave(IFsm* machine, bool isShutdown) {
    // The turn tweens have this state as target and their callbacks write to it; killing them
    // keeps an unfinished turn from setting m_Ready after the state was left.
    engine::Tweens::Kill(this);
    m_Ready = false;
    CharacterStates::SubscriberStateBase<HireCharacterEntity>::OnLeave(machine, isShutdown);
}

// On true the change to InitState has already been requested, so callers return at once.
bool SubscriberBase::MissionGone(IFsm* machine) {
    if (!NeedsMission() || machine->Owner()->ReceivedMission() != nullptr) return false;
    ChangeState<InitState>(machine);
    return true;
}

void SubscriberBase::TurnTo(engine::Vector3 eulerAngles) {
    m_Ready = false;
    engine::Tweens::Rotate(*fsm->Owner()->CachedTransform(), eulerAngles, kTurnSeconds)
        .SetTarget(this)
        .OnComplete([this] { m_Ready = true; });
}

void SubscriberBase::TurnToward(engine::Vector3 direction) {
    m_Ready = false;
    engine::Tweens::LookDirection(*fsm->Owner()->CachedTransform(), direction, kTurnSeconds)
        .SetTarget(this)
        .OnComplete([this] { m_Ready = true; });
}

WorldEntity* SubscriberBase::World() {
    auto* entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    return entities != nullptr ? entities->GetEntity<WorldEntity>() : nullptr;
}

void WalkDesinationState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    // Checked before the base update, so that no walk step is made for an order that is gone.
    if (MissionGone(machine)) return;
    CharacterStates::WalkDesinationStateBase<SubscriberBase>::OnUpdate(machine, elapseSeconds,
                                                                       realElapseSeconds);
}

}  // namespace HireCharacter

/*
 * Forwards the enter and exit of an animator state, with the state's key, to the
 * AnimatorShowObjComponent on the animator's object, and does nothing if the object has none. A
 * state entered during a transition is reported twice: on entry, and again at the first update
 * after the transition has ended.
 */
#include "scene/effects/show_obj_animation_state.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_state_fields.h"
#include "engine/core/game_object.h"
#include "scene/effects/animator_show_obj_component.h"

namespace {

AnimatorShowObjComponent* Shower(engine::Animator& animator) {
    return animator.GetGameObject()->GetComponent<AnimatorShowObjComponent>();
}

}  // namespace

void ShowObjAnimationState::Read(const engine::AnimatorStateFields& fields) {
    key = fields.Text("key");
}

void ShowObjAnimationState::OnStateEnter(engine::Animator& animator) {
    isInTransition = animator.IsInTransition();
    if (AnimatorShowObjComponent* shower = Shower(animator)) shower->OnEnterState(key);
}

void ShowObjAnimationState::OnStateUpdate(engine::Animator& animator) {
    // Clearing the flag below limits the second report to one per entry.
    if (!isInTransition || animator.IsInTransition()) return;
    isInTransition = false;
    if (AnimatorShowObjComponent* shower = Shower(animator)) shower->OnEnterState(key);
}

void ShowObjAnimationState::OnStateExit(engine::Animator& animator) {
    // A state left in mid-transition drops its pending second report.
    isInTransition = false;
    if (AnimatorShowObjComponent* shower = Shower(animator)) shower->OnLeaveState(key);
}

#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "characters/movement/i_path_move_interface.h"
#include "characters/states/i_walking_character.h"
#include "engine/animation/animation_event_relay.h"
#include "engine/animation/animation_event_target.h"
#include "engine/animation/animator.h"
#include "engine/core/object_ref.h"
#include "framework/core/events/event_subscriber.h"
#include "framework/core/fsm/fsm_state.h"
#include "framework/core/pool/reference_pool.h"

namespace CharacterStates {

// Base of the states of a walking character (customer, staff member, robot). It caches the
// machine, the owner's mover and animator, owns an event subscriber whose subscriptions last
// while the state is current, and is the target of the model's animation events while current.
template <class TOwner>
class SubscriberStateBase : public Loomkit::FsmState<TOwner>, public engine::AnimationEventTarget {
    static_assert(std::is_base_of_v<IWalkingCharacter, TOwner>,
                  "the owner of a character machine is a walking character");

public:
    using IFsm = Loomkit::IFsm<TOwner>;

    void OnModelAnimationEvent(engine::Transform&, const std::string& name) override {
        OnAnimationEvent(name);
    }

    // Also for a state whose machine was never built (an OnInit failed): it gives its
    // subscriber back with itself.
    void Clear() override {
        ReleaseSubscriber();
        fsm = nullptr;
        mover = nullptr;
        animator = nullptr;
        m_Relay.Reset();
    }

    // The animator's state, the one it goes to while in a transition, is one of the names.
    template <class... Names>
    static bool AnimatorStateIs(const engine::Animator& animator, Names... names) {
        const std::string& state =
            animator.IsInTransition() ? animator.NextStateName() : animator.CurrentStateName();
        return ((state == std::string_view(names)) || ...);
    }

protected:
    void OnInit(IFsm* machine) override {
        fsm = machine;
        const TOwner* owner = machine->Owner();
        mover = owner->PathMover();
        animator = owner->CharacterAnimator();
        m_Relay = owner->AnimationRelay();
        if (!m_EventSubscriber) m_EventSubscriber = Loomkit::EventSubscriber::Create(this);
    }

    void OnEnter(IFsm*) override {
        if (engine::AnimationEventRelay* relay = m_Relay.Get()) relay->Target(this);
    }

    void OnLeave(IFsm*, bool isShutdown) override {
        if (!isShutdown && m_EventSubscriber) {
            m_EventSubscriber->UnSubscribeAll();
            m_EventSubscriber->UnAllRegister();
        }
        engine::AnimationEventRelay* relay = m_Relay.Get();
        if (relay && relay->Target() == this) relay->Target(nullptr);
    }

    void OnDestroy(IFsm*) override { ReleaseSubscriber(); }

    // An animation event of the model while this state is current.
    virtual void OnAnimationEvent(const std::string& /*name*/) {}

    void Subscribe(int id, const Loomkit::GameEventHandler& handler) {
        m_EventSubscriber->Subscribe(id, handler);
    }

    IFsm* fsm = nullptr;
    PathMove::IPathMoveInterface* mover = nullptr;
    engine::Animator* animator = nullptr;
    Loomkit::EventSubscriber* m_EventSubscriber = nullptr;

private:
    void ReleaseSubscriber() {
        if (m_EventSubscriber) Loomkit::ReferencePool::Release(m_EventSubscriber);
        m_EventSubscriber = nullptr;
    }

    engine::ObjectRef<engine::AnimationEventRelay> m_Relay;
};

}  // namespace CharacterStates

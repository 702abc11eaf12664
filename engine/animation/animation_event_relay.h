#pragma once

#include "engine/animation/animation_event_listener.h"
#include "engine/animation/animation_event_target.h"
#include "engine/core/behaviour.h"

namespace engine {

// Sits on a model next to its animator and hands each animation event to one target (the
// character or state that listens now); without a target events are dropped.
class AnimationEventRelay : public Behaviour, public AnimationEventListener {
public:
    AnimationEventRelay() = default;
    AnimationEventTarget* Target() const { return m_Target; }
    void Target(AnimationEventTarget* target) { m_Target = target; }
    void OnAnimationEvent(Animator& animator, const std::string& name) override;

private:
    AnimationEventTarget* m_Target = nullptr;
};

}  // namespace engine

/*
 * Forwards an event with this object's transform in place of the animator that sent it.
 */
#include "engine/animation/animation_event_relay.h"

#include "engine/core/transform.h"

namespace engine {

void AnimationEventRelay::OnAnimationEvent(Animator&, const std::string& name) {
    if (m_Target) m_Target->OnModelAnimationEvent(*GetTransform(), name);
}

}  // namespace engine

#pragma once

#include "engine/animation/animator_state_fields.h"

namespace engine {

class Animator;

// Logic attached to an animator state in the controller asset ("behaviours": [{"type": ...}]),
// created by its registered type name for each animator. Enter runs when the state starts
// playing (a transition into it begins), Update every step while it plays, Exit when it stops
// (a transition out of it ends).
class AnimatorStateBehaviour {
public:
    virtual ~AnimatorStateBehaviour() = default;
    virtual void Read(const AnimatorStateFields&) {}
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateUpdate(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

}  // namespace engine

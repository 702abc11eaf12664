#pragma once

#include <string>

namespace engine {

class Animator;

// Implemented by behaviours that hear the animation events of the animator on their object.
class AnimationEventListener {
public:
    virtual ~AnimationEventListener() = default;
    virtual void OnAnimationEvent(Animator& animator, const std::string& name) = 0;
};

}  // namespace engine

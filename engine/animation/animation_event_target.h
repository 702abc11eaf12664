#pragma once

#include <string>

namespace engine {

class Transform;

// What a model's animation-event relay forwards to: the model's transform and the event name.
class AnimationEventTarget {
public:
    virtual ~AnimationEventTarget() = default;
    virtual void OnModelAnimationEvent(Transform& model, const std::string& name) = 0;
};

}  // namespace engine

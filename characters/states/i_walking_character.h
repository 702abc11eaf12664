#pragma once

namespace engine {
class AnimationEventRelay;
class Animator;
}  // namespace engine

namespace PathMove {
class IPathMoveInterface;
}

namespace CharacterStates {

// What the states of a walking character's machine use of their owner. Asked once when the
// machine is built; the mover and the animator live as long as the machine.
class IWalkingCharacter {
public:
    virtual ~IWalkingCharacter() = default;
    virtual PathMove::IPathMoveInterface* PathMover() const = 0;
    virtual engine::Animator* CharacterAnimator() const = 0;
    // The relay of the model's animation events, or none when the model sends none.
    virtual engine::AnimationEventRelay* AnimationRelay() const = 0;
};

}  // namespace CharacterStates

#pragma once

#include <string>

#include "engine/animation/animator_state_behaviour.h"

// On an animator state ("behaviours": [{"type": "ShowObjAnimationState", "fields": {"key":
// ...}}]): tells the AnimatorShowObjComponent of the animator's object when the state is
// entered, when the transition into it ends, and when it is left.
class ShowObjAnimationState final : public engine::AnimatorStateBehaviour {
public:
    void Read(const engine::AnimatorStateFields& fields) override;
    void OnStateEnter(engine::Animator& animator) override;
    void OnStateUpdate(engine::Animator& animator) override;
    void OnStateExit(engine::Animator& animator) override;

    std::string key;
    bool isInTransition = false;
};

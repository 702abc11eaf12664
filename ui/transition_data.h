#pragma once

#include <functional>

#include "engine/routine/routine.h"
#include "framework/core/pool/i_reference.h"

// What the transition form runs while the screen is covered: action1, then action2, then it
// waits for waitIenumerator before uncovering. The form that owns it releases it.
class TransitionData final : public Loomkit::IReference {
public:
    std::function<void()> action1;
    std::function<void()> action2;
    engine::Routine waitIenumerator;

    static TransitionData* Create(std::function<void()> action1, std::function<void()> action2,
                                  engine::Routine waitIenumerator);
    void Clear() override {}
};

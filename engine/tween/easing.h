#pragma once

#include "engine/tween/ease.h"

namespace engine {

// Maps elapsed fraction t in [0, 1] to progress; every curve gives 0 at 0 and 1 at 1.
class Easing {
public:
    static constexpr Ease kDefault = Ease::OutQuad;
    static constexpr float kBackOvershoot = 1.70158f;
    static constexpr float kElasticPeriod = 0.3f;

    static float Evaluate(Ease ease, float t);
};

}  // namespace engine

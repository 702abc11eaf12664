/*
 * Runs a format's wait down over time and lengthens it after repeated failures.
 */
#include "sdk/ads/wait_request.h"

#include <cmath>

namespace Kivrano {

void WaitRequest::Update(float deltaTime) {
    if (waitTime > 0.f) waitTime -= deltaTime;
}

void WaitRequest::AddFailTime() {
    // Added to any wait left: RequestCount 3 adds 2^2 = 4.
    waitTime += RequestCount == 0 ? 0.f : std::exp2(static_cast<float>(RequestCount - 1));
    ++RequestCount;
}

void WaitRequest::RemoveFailTime() {
    waitTime = 0.f;
    RequestCount = 0;
}

}  // namespace Kivrano

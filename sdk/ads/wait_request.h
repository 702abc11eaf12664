#pragma once

#include "sdk/ads/request_type.h"

namespace Kivrano {

// The load gate of one ad format: how long the format must still wait before it may load,
// and how many loads in a row have failed. Failures back off 0, 1, 2, 4, 8 ... seconds.
class WaitRequest {
public:
    static constexpr float DELAY_TIME = 1.0f;

    explicit WaitRequest(RequestType type) : CurType(type) {}

    void Update(float deltaTime);
    void AddDelayTime() { waitTime += DELAY_TIME; }
    void AddFailTime();
    void RemoveFailTime();
    bool IsReadyRequest() const { return waitTime <= 0.f; }

    float waitTime = 0.f;
    int RequestCount = 0;
    RequestType CurType;
};

}  // namespace Kivrano

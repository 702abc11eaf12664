#pragma once

#include <functional>

#include "engine/core/object_ref.h"
#include "engine/core/transform.h"
#include "framework/core/pool/i_reference.h"

class TimeKeepData;

// One pooled camera request: fly to Follow after DelayTime, zoom to ChangeOrthograpSize
// (0 or below keeps the initial size), hold until CanFinish, then fly back.
class ControlCinmaEvent final : public Loomkit::IReference {
public:
    using Predicate = std::function<bool()>;

    engine::ObjectRef<engine::Transform> Follow;
    Predicate CanFinish;
    float DelayTime = 0.f;
    float ChangeOrthograpSize = 0.f;
    TimeKeepData* timeKeepData = nullptr;

    // Ends when canFinish holds once the camera has arrived.
    static ControlCinmaEvent* Create(engine::Transform* follow, Predicate canFinish,
                                     float delayTime, float changeOrthograpSize);
    // Ends duration seconds after the camera has arrived.
    static ControlCinmaEvent* Create(engine::Transform* follow, float duration, float delayTime,
                                     float changeOrthograpSize);

    // True without a stopwatch; otherwise starts it on the first call and tells whether it ran out.
    bool CanFinishEvent();

    void Clear() override;
};

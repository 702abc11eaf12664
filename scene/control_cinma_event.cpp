/*
 * Builds pooled camera requests and answers when a timed one is over. The timed Create goes
 * through the predicate Create and then installs a CanFinish that asks the request's own
 * stopwatch, so both kinds are polled in the same way.
 */
#include "scene/control_cinma_event.h"

#include "economy/time_keep_data.h"
#include "framework/core/pool/reference_pool.h"

ControlCinmaEvent* ControlCinmaEvent::Create(engine::Transform* follow, Predicate canFinish,
                                             float delayTime, float changeOrthograpSize) {
    auto* request = Loomkit::ReferencePool::Acquire<ControlCinmaEvent>();
    request->Follow.Reset(follow);
    request->CanFinish = std::move(canFinish);
    request->DelayTime = delayTime;
    request->ChangeOrthograpSize = changeOrthograpSize;
    return request;
}

ControlCinmaEvent* ControlCinmaEvent::Create(engine::Transform* follow, float duration,
                                             float delayTime, float changeOrthograpSize) {
    ControlCinmaEvent* request = Create(follow, Predicate{}, delayTime, changeOrthograpSize);
    request->timeKeepData = TimeKeepData::Create(duration, false);
    // The lambda keeps the raw request pointer, so it is valid only until Clear drops it.
    request->CanFinish = [request] { return request->CanFinishEvent(); };
    return request;
}

bool ControlCinmaEvent::CanFinishEvent() {
    if (timeKeepData == nullptr) return true;
    // Starting at the first poll keeps earlier waiting out of the duration.
    if (timeKeepData->Type() == TimeKeepData::TimeType::Init) timeKeepData->StartClock();
    return timeKeepData->Progress() >= 1.f;
}

void ControlCinmaEvent::Clear() {
    Follow.Reset(nullptr);
    CanFinish = nullptr;
    DelayTime = 0.f;
    ChangeOrthograpSize = 0.f;
    // The stopwatch is pooled separately, so the request must hand it back itself.
    if (timeKeepData != nullptr) {
        Loomkit::ReferencePool::Release(timeKeepData);
        timeKeepData = nullptr;
    }
}

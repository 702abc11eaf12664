#pragma once

#include <deque>

#include "engine/core/object_ref.h"
#include "engine/core/transform.h"
#include "engine/render/virtual_camera.h"
#include "framework/core/data/data.h"
#include "scene/i_follow_cinema.h"
#include "scene/world_scene_hooks.h"

class ControlCinmaEvent;
class TimeKeepData;

// Owns the point the virtual camera follows. The point sits on the player; camera requests
// fly it to something worth showing, optionally zoom, hold until the request may finish and
// fly back. Requests queue and are served one at a time.
class FollowCinema final : public Loomkit::Data, public IFollowCinema, public ICameraDirector {
public:
    static constexpr float followSpeed = 180.f;
    static constexpr float kSmoothTime = 0.2f;
    static constexpr float kArrivedDistance = 0.2f;
    static constexpr float kSameSqr = 1e-10f;

    ~FollowCinema() override;

    engine::ObjectRef<engine::VirtualCamera> Cinema;
    engine::ObjectRef<engine::Transform> followNode;
    engine::ObjectRef<engine::Transform> controlFollowNode;
    std::deque<ControlCinmaEvent*> ControlCinmaEventList;
    ControlCinmaEvent* currentConrolData = nullptr;
    TimeKeepData* timeKeepData = nullptr;
    float initOrthographicSize = 0.f;
    bool isBack = false;
    float speed = 0.f;

    void Init() override;
    void Load() override;
    void Shutdown() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void SetClientControl(engine::Transform* player) override;
    void AddControlEvent(ControlCinmaEvent* request) override;
    bool CanMove() const override;
    // The world's timed camera moves, as a request ended `seconds` after arrival; the lens
    // keeps its size.
    void FollowFor(engine::Transform* target, float seconds, float delaySeconds,
                   bool keepZoom) override;

private:
    void Serve(float elapseSeconds, float realElapseSeconds);
    void Rest(float elapseSeconds, float realElapseSeconds);
    void SmoothLens(float targetSize, float deltaTime);
    void FinishCurrent();
    void ReleaseAll();
    void Unhook();
};

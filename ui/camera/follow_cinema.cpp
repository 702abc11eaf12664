/*
 * Steers the live virtual camera by moving a node that the camera follows. Each update runs one of
 * two states: Rest keeps the node with the player and takes the next queued request, and Serve
 * leads the node to that request's target. After a request, isBack makes Rest glide back to the
 * player instead of jumping. Init must come before Load, which attaches the node to the camera
 * that Init found. Requests return to the reference pool when they finish or at shutdown.
 */
#include "ui/camera/follow_cinema.h"

#include "economy/time_keep_data.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/math/vector3.h"
#include "framework/core/pool/reference_pool.h"
#include "scene/control_cinma_event.h"

namespace {

constexpr float kNoSpeedLimit = 1e30f;

// Takes the pointer by reference and clears it, so a second call cannot return the same object to
// the pool twice.
void Release(TimeKeepData*& watch) {
    if (watch == nullptr) return;
    Loomkit::ReferencePool::Release(watch);
    watch = nullptr;
}

}  // namespace

FollowCinema::~FollowCinema() {
    ReleaseAll();
    Unhook();
}

void FollowCinema::Unhook() {
    // Each global hook is cleared only while it still points here, so another instance that has
    // taken over keeps its place.
    if (IFollowCinema::Current() == this) IFollowCinema::Current(nullptr);
    if (WorldSceneHooks::Camera == this) WorldSceneHooks::Camera = nullptr;
}

void FollowCinema::Init() {
    Cinema = engine::VirtualCamera::Live();
    ControlCinmaEventList.clear();
    // The size found here is the resting size, to which the lens returns when no request sets its
    // own.
    if (Cinema) initOrthographicSize = Cinema->OrthographicSize();
    IFollowCinema::Current(this);
    WorldSceneHooks::Camera = this;
}

void FollowCinema::Load() {
    IsLoaded(true);
    followNode = engine::GameObject::Create("Follow")->GetTransform();
    if (Cinema) Cinema->Follow(followNode.Get());
}

void FollowCinema::Shutdown() {
    ReleaseAll();
    controlFollowNode.Reset();
    Unhook();
}

void FollowCinema::ReleaseAll() {
    Release(timeKeepData);
    // The current request has already left the queue, so it needs its own release and is not
    // released again by the loop.
    if (currentConrolData != nullptr) Loomkit::ReferencePool::Release(currentConrolData);
    currentConrolData = nullptr;
    for (ControlCinmaEvent* request : ControlCinmaEventList)
        Loomkit::ReferencePool::Release(request);
    ControlCinmaEventList.clear();
}

void FollowCinema::SetClientControl(engine::Transform* player) {
    controlFollowNode = player;
    // The node jumps straight to the new player, and clearing isBack cancels a glide that was
    // still under way.
    if (followNode && player != nullptr) followNode->Position(player->Position());
    isBack = false;
}

void FollowCinema::AddControlEvent(ControlCinmaEvent* request) {
    if (request != nullptr) ControlCinmaEventList.push_back(request);
}

void FollowCinema::FollowFor(engine::Transform* target, float seconds, float delaySeconds,
                             bool /*keepZoom*/) {
    AddControlEvent(ControlCinmaEvent::Create(target, seconds, delaySeconds, 0.f));
}

bool FollowCinema::CanMove() const {
    // Requests still waiting in the queue do not block movement; only the one being served does.
    return currentConrolData == nullptr && controlFollowNode.Get() != nullptr;
}

void FollowCinema::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Data::OnUpdate(elapseSeconds, realElapseSeconds);
    if (currentConrolData != nullptr)
        Serve(elapseSeconds, realElapseSeconds);
    else
        Rest(elapseSeconds, realElapseSeconds);
}

void FollowCinema::Serve(float elapseSeconds, float realElapseSeconds) {
    // Until the delay has run out, neither the node nor the lens moves.
    if (timeKeepData != nullptr && timeKeepData->Progress() < 1.f) return;
    engine::Transform* target = currentConrolData->Follow.Get();
    float moved = 0.f;
    if (followNode && target != nullptr) {
        const engine::Vector3 from = followNode->Position();
        const engine::Vector3 to =
            engine::Vector3::MoveTowards(from, target->Position(), followSpeed * realElapseSeconds);
        followNode->Position(to);
        moved = engine::Vector3::Distance(from, to);
    }
    const float size = currentConrolData->ChangeOrthograpSize;
    SmoothLens(size > 0.f ? size : initOrthographicSize, elapseSeconds);
    // This is the distance covered in this update, not the distance left. It is 0 once the node
    // rests on the target, and also when there is no target.
    if (moved >= kArrivedDistance) return;
    // A target that went away ends the request: there is nothing left to show.
    if (target == nullptr || !currentConrolData->CanFinish || currentConrolData->CanFinish())
        FinishCurrent();
}

void FollowCinema::FinishCurrent() {
    Loomkit::ReferencePool::Release(currentConrolData);
    currentConrolData = nullptr;
    Release(timeKeepData);
    isBack = true;
}

void FollowCinema::Rest(float elapseSeconds, float realElapseSeconds) {
    SmoothLens(initOrthographicSize, elapseSeconds);
    if (!ControlCinmaEventList.empty()) {
        currentConrolData = ControlCinmaEventList.front();
        ControlCinmaEventList.pop_front();
        Release(timeKeepData);
        // The clock is created when the request is taken up, so time spent in the queue does not
        // count towards its delay.
        timeKeepData = TimeKeepData::Create(currentConrolData->DelayTime, true);
    }
    engine::Transform* player = controlFollowNode.Get();
    if (!followNode || player == nullptr) return;
    if (!isBack) {
        followNode->Position(player->Position());
        return;
    }
    const engine::Vector3 at = engine::Vector3::MoveTowards(
        followNode->Position(), player->Position(), followSpeed * realElapseSeconds);
    followNode->Position(at);
    // Once the node is close enough the glide ends, and from the next update it is placed exactly
    // on the player.
    if (engine::Vector3::SqrDistance(at, player->Position()) < kSameSqr) isBack = false;
}

void FollowCinema::SmoothLens(float targetSize, float deltaTime) {
    if (!Cinema) return;
    // SmoothDamp keeps its velocity in speed between calls. Serve and Rest share it, so the lens
    // changes course without a jolt when the target size changes.
    Cinema->OrthographicSize(engine::Mathf::SmoothDamp(
        Cinema->OrthographicSize(), targetSize, speed, kSmoothTime, kNoSpeedLimit, deltaTime));
}

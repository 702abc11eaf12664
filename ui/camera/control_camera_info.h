#pragma once

#include "engine/core/object_ref.h"
#include "engine/render/camera.h"

namespace engine {
class Transform;
}
namespace LoomkitRuntime {
class EventComponent;
}
class ShowTouchEventArg;

// The drag-to-pan camera controller of the camera assist, orthographic or perspective after the
// main camera. It pans toward a target only; the salon gives it none, so it only listens.
class ControlCameraInfo {
public:
    ControlCameraInfo(engine::Transform* owner, engine::Camera* camera);
    ~ControlCameraInfo();
    ControlCameraInfo(const ControlCameraInfo&) = delete;
    ControlCameraInfo& operator=(const ControlCameraInfo&) = delete;

    engine::Camera* GetCamera() const { return m_Camera.Get(); }
    bool Orthographic() const { return m_Orthographic; }
    engine::Transform* MoveNode() const { return m_MoveNode; }
    engine::Transform* Target() const { return m_Target; }

    void LateUpdate();

private:
    void OnTouch(void* sender, ShowTouchEventArg& e);

    engine::ObjectRef<engine::Camera> m_Camera;
    bool m_Orthographic = true;
    engine::Transform* m_MoveNode = nullptr;
    engine::Transform* m_Target = nullptr;
    LoomkitRuntime::EventComponent* m_EventComponent = nullptr;
};

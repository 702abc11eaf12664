#pragma once

#include "engine/core/object_ref.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "framework/runtime/components/component_ref.h"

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
    engine::Transform* MoveNode() const { return m_MoveNode.Get(); }
    engine::Transform* Target() const { return m_Target.Get(); }

    void LateUpdate();

private:
    void OnTouch(void* sender, ShowTouchEventArg& e);

    engine::ObjectRef<engine::Camera> m_Camera;
    bool m_Orthographic = true;
    // The controller outlives none of these for sure: each reads as none once destroyed.
    engine::ObjectRef<engine::Transform> m_MoveNode;
    engine::ObjectRef<engine::Transform> m_Target;
    LoomkitRuntime::ComponentRef<LoomkitRuntime::EventComponent> m_EventComponent;
};

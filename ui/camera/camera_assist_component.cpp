/*
 * Turns its object to the main camera's yaw and passes late frames on to a controller. Start
 * creates that controller; until then Update and LateUpdate do nothing. OnDestroy drops it again.
 */
#include "ui/camera/camera_assist_component.h"

#include "engine/assets/field_reader.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "ui/camera/control_camera_info.h"

CameraAssistComponent::CameraAssistComponent() = default;
// Only the two settings are copied. The controller has a single owner, so a copy starts without
// one and creates its own in Start.
CameraAssistComponent::CameraAssistComponent(const CameraAssistComponent& other)
    : LoomkitComponent(other),
      ShowCameraLine(other.ShowCameraLine),
      CameraAssistLineColor(other.CameraAssistLineColor) {}
CameraAssistComponent::~CameraAssistComponent() = default;

void CameraAssistComponent::Start() {
    m_ControlCameraInfo =
        std::make_unique<ControlCameraInfo>(GetTransform(), engine::Camera::Main());
}

void CameraAssistComponent::Update() {
    if (m_ControlCameraInfo == nullptr) return;
    const engine::Camera* camera = m_ControlCameraInfo->GetCamera();
    if (camera == nullptr) return;
    engine::Vector3 angles = GetTransform()->EulerAngles();
    // Only the yaw is taken over; the object keeps its own x and z angles.
    angles.y = camera->GetTransform()->EulerAngles().y;
    GetTransform()->EulerAngles(angles);
}

void CameraAssistComponent::LateUpdate() {
    if (m_ControlCameraInfo != nullptr) m_ControlCameraInfo->LateUpdate();
}

void CameraAssistComponent::OnDestroy() {
    // The controller unsubscribes from touch events in its destructor, so it goes before the base
    // class is torn down.
    m_ControlCameraInfo.reset();
    LoomkitComponent::OnDestroy();
}

void CameraAssistComponent::ReadFields(engine::FieldReader& reader,
                                       CameraAssistComponent& component) {
    reader.Field("ShowCameraLine", component.ShowCameraLine);
    reader.Field("CameraAssistLineColor", component.CameraAssistLineColor);
}

/*
 * Copies another camera's pose and projection onto the camera of its own object. Awake looks up
 * that own camera once, and LateUpdate does the copying. Without either camera nothing changes.
 */
#include "ui/camera/follow_camera_component.h"

#include "engine/assets/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/reference_visitor.h"
#include "engine/core/transform.h"

void FollowCameraComponent::Awake() {
    selfCamera = GetGameObject()->GetComponent<engine::Camera>();
}

void FollowCameraComponent::LateUpdate() {
    const engine::Camera* followed = FollowCamera.Get();
    if (followed == nullptr || selfCamera == nullptr) return;
    const engine::Transform* from = followed->GetTransform();
    GetTransform()->SetPositionAndRotation(from->Position(), from->Rotation());
    selfCamera->Orthographic(followed->Orthographic());
    // The size is copied only from an orthographic source; a perspective one leaves the last size
    // in place.
    if (followed->Orthographic()) selfCamera->OrthographicSize(followed->OrthographicSize());
}

void FollowCameraComponent::VisitReferences(engine::ReferenceVisitor& visitor) {
    // Reports the link to the followed camera to the visitor.
    visitor(FollowCamera);
}

void FollowCameraComponent::ReadFields(engine::FieldReader& reader,
                                       FollowCameraComponent& component) {
    reader.Field("FollowCamera", component.FollowCamera);
}

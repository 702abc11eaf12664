/*
 * Turns the object along the camera's viewing direction instead of at the camera's position, so
 * where the object stands on screen does not change its angle. Start takes the main camera when
 * none was assigned.
 */
#include "ui/camera/look_camera.h"

#include "engine/assets/field_reader.h"
#include "engine/core/reference_visitor.h"
#include "engine/core/transform.h"
#include "framework/runtime/utility/runtime_extension.h"

void LookCamera::Start() {
    if (!lookCamera) lookCamera = engine::Camera::Main();
    Face();
}

void LookCamera::LateUpdate() {
    if (needUpdateRefresh) Face();
}

void LookCamera::Face() {
    const engine::Camera* camera = lookCamera.Get();
    if (camera == nullptr) return;
    engine::Transform* self = GetTransform();
    const engine::Vector3 forward = camera->GetTransform()->Forward();
    // Only the direction from the object to this point matters: with forward (0, 0, 1) and the
    // object at (2, 0, 5), the default target is (2, 0, 4).
    const engine::Vector3 target =
        isLookBack ? self->Position() + forward : self->Position() - forward;
    self->Rotation(LoomkitRuntime::RuntimeExtension::GetLookTarget(self, target));
}

void LookCamera::VisitReferences(engine::ReferenceVisitor& visitor) { visitor(lookCamera); }

void LookCamera::ReadFields(engine::FieldReader& reader, LookCamera& component) {
    reader.Field("lookCamera", component.lookCamera);
    reader.Field("isLookBack", component.isLookBack);
    reader.Field("needUpdateRefresh", component.needUpdateRefresh);
}

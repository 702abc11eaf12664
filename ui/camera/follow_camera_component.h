#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/render/camera.h"

namespace engine {
class FieldReader;
}

// Keeps the camera on its object identical to another one (pose, projection, lens size).
class FollowCameraComponent final : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Camera> FollowCamera;

    void Awake() override;
    void LateUpdate() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;
    static void ReadFields(engine::FieldReader& reader, FollowCameraComponent& component);

private:
    engine::Camera* selfCamera = nullptr;
};

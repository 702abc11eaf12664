#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/render/camera.h"

namespace engine {
class FieldReader;
}

// Turns its object to face the camera (a billboard), or away from it with isLookBack; once at
// start, or every frame with needUpdateRefresh.
class LookCamera final : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Camera> lookCamera;
    bool isLookBack = false;
    bool needUpdateRefresh = false;

    void Start() override;
    void LateUpdate() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;
    static void ReadFields(engine::FieldReader& reader, LookCamera& component);

private:
    void Face();
};

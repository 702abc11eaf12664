#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

namespace engine {

class PresentationTemplateTypes;

class Camera;
class Transform;

// A camera pose that follows a target at a fixed offset and angle, with an orthographic
// lens size the game changes. The live one (the enabled virtual camera with the highest
// priority, the latest enabled on ties) hands its pose and lens to the main camera in
// every LateUpdate.
class VirtualCamera final : public Behaviour {
public:
    VirtualCamera();
    VirtualCamera(const VirtualCamera& other);
    ~VirtualCamera() override;

    Transform* Follow() const { return follow_.Get(); }
    void Follow(Transform* target) { follow_ = target; }
    // Where the camera sits relative to the target, in world axes.
    Vector3 FollowOffset() const { return followOffset_; }
    void FollowOffset(Vector3 offset) { followOffset_ = offset; }
    // The camera's rotation as Euler angles (degrees).
    Vector3 Angles() const { return angles_; }
    void Angles(Vector3 angles) { angles_ = angles; }
    float OrthographicSize() const { return orthographicSize_; }
    void OrthographicSize(float size) { orthographicSize_ = size; }
    int Priority() const { return priority_; }
    void Priority(int priority) { priority_ = priority; }

    static VirtualCamera* Live();
    // Places this virtual camera's own transform (target + offset) and the given camera.
    void Apply(Camera& camera);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void VisitReferences(ReferenceVisitor& visitor) override;

private:
    friend class PresentationTemplateTypes;  // reads reference fields in place
    ObjectRef<Transform> follow_;
    Vector3 followOffset_{0.0f, 10.0f, -8.4f};
    Vector3 angles_{50.0f, 0.0f, 0.0f};
    float orthographicSize_ = 8.0f;
    int priority_ = 10;
    long long enabledOrder_ = 0;
};

}  // namespace engine

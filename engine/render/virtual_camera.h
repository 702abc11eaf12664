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
// every LateUpdate, slid back inside the enabled CameraConfiner's box if there is one.
class VirtualCamera final : public Behaviour {
public:
    VirtualCamera();
    VirtualCamera(const VirtualCamera& other);
    ~VirtualCamera() override;

    Transform* Follow() const { return m_Follow.Get(); }
    void Follow(Transform* target) { m_Follow = target; }
    // Where the camera sits relative to the target, in world axes.
    Vector3 FollowOffset() const { return m_FollowOffset; }
    void FollowOffset(Vector3 offset) { m_FollowOffset = offset; }
    // The camera's rotation as Euler angles (degrees).
    Vector3 Angles() const { return m_Angles; }
    void Angles(Vector3 angles) { m_Angles = angles; }
    float OrthographicSize() const { return m_OrthographicSize; }
    void OrthographicSize(float size) { m_OrthographicSize = size; }
    int Priority() const { return m_Priority; }
    void Priority(int priority) { m_Priority = priority; }

    static VirtualCamera* Live();
    // Places this virtual camera's own transform (target + offset) and the given camera.
    void Apply(Camera& camera);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void VisitReferences(ReferenceVisitor& visitor) override;

private:
    friend class PresentationTemplateTypes;  // reads reference fields in place
    ObjectRef<Transform> m_Follow;
    Vector3 m_FollowOffset{0.0f, 10.0f, -8.4f};
    Vector3 m_Angles{50.0f, 0.0f, 0.0f};
    float m_OrthographicSize = 8.0f;
    int m_Priority = 10;
    long long m_EnabledOrder = 0;
};

}  // namespace engine

#pragma once

#include "engine/core/object_ref.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween.h"

namespace engine {

// Moves, turns or scales a transform from where it is when the tween begins to an end value.
class TransformTween final : public Tween {
public:
    enum class Kind { Move, LocalMove, Rotate, LocalRotate, LookAt, LookDirection, Scale };
    static constexpr int kPool = 0;

    TransformTween() = default;
    void Setup(Transform& transform, Kind kind, Vector3 end, float duration);

protected:
    void Begin() override;
    void Apply(float eased, float linear) override;
    bool TargetAlive() const override { return static_cast<bool>(m_Transform); }
    void Recycle() override;

private:
    ObjectRef<Transform> m_Transform;
    Kind m_Kind = Kind::Move;
    Vector3 m_End;
    Vector3 m_From;
    Quaternion m_FromRotation;
    Quaternion m_EndRotation;
};

}  // namespace engine

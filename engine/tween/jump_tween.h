#pragma once

#include "engine/core/object_ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween.h"

namespace engine {

// Travels to an end point in `jumps` hops of height `power`, landing exactly on the end.
class JumpTween final : public Tween {
public:
    static constexpr int kPool = 1;

    JumpTween() = default;
    void Setup(Transform& transform, Vector3 end, float power, int jumps, float duration,
               bool local);

protected:
    void Begin() override;
    void Apply(float eased, float linear) override;
    bool TargetAlive() const override { return static_cast<bool>(m_Transform); }
    void Recycle() override;

private:
    ObjectRef<Transform> m_Transform;
    Vector3 m_From;
    Vector3 m_End;
    float m_Power = 0.0f;
    int m_Jumps = 1;
    bool m_Local = false;
};

}  // namespace engine

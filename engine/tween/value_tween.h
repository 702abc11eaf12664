#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/core/object_ref.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween.h"

namespace engine {

// Drives any value through a getter and a setter (a canvas group's alpha, an anchored position).
// Floats and two-component values travel in the first components of a Vector3.
class ValueTween final : public Tween {
public:
    static constexpr int kPool = 3;

    ValueTween() = default;
    // With an owner, the tween stops silently once the owner is destroyed.
    void Setup(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
               float duration, const void* target, const Object* owner);

protected:
    void Begin() override;
    void Apply(float eased, float linear) override;
    bool TargetAlive() const override { return !m_Guarded || static_cast<bool>(m_Owner); }
    void Recycle() override;

private:
    ObjectRef<const Object> m_Owner;
    bool m_Guarded = false;
    std::function<Vector3()> m_Getter;
    std::function<void(Vector3)> m_Setter;
    Vector3 m_From;
    Vector3 m_End;
};

}  // namespace engine

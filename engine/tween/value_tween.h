#pragma once

#include <functional>

#include "engine/math/vector3.h"
#include "engine/tween/tween.h"

namespace engine {

// Drives any value through a getter and a setter (a canvas group's alpha, an anchored position).
// Floats and two-component values travel in the first components of a Vector3.
class ValueTween final : public Tween {
public:
    static constexpr int kPool = 3;

    ValueTween() = default;
    void Setup(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration,
               const void* target);

protected:
    void Begin() override;
    void Apply(float eased, float linear) override;
    void Recycle() override;

private:
    std::function<Vector3()> m_Getter;
    std::function<void(Vector3)> m_Setter;
    Vector3 m_From;
    Vector3 m_End;
};

}  // namespace engine

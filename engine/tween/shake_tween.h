#pragma once

#include <array>
#include <cstdint>

#include "engine/core/object_ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween.h"

namespace engine {

// Shakes the local position around where it was through `vibrato` random points per second,
// each within `randomness` degrees of the reverse of the last; ends exactly where it began.
class ShakeTween final : public Tween {
public:
    static constexpr int kPool = 2;
    static constexpr int kMaxPoints = 64;

    ShakeTween() = default;
    void Setup(Transform& transform, float duration, Vector3 strength, int vibrato,
               float randomness, bool fadeOut, std::uint32_t seed);

protected:
    void Begin() override;
    void Apply(float eased, float linear) override;
    bool TargetAlive() const override { return static_cast<bool>(m_Transform); }
    void Recycle() override;

private:
    float NextUnit();

    ObjectRef<Transform> m_Transform;
    Vector3 m_Origin;
    Vector3 m_Strength;
    int m_Vibrato = 10;
    float m_Randomness = 90.0f;
    bool m_FadeOut = true;
    std::uint32_t m_Seed = 1;
    int m_Count = 0;
    std::array<Vector3, kMaxPoints> m_Points{};
};

}  // namespace engine

/*
 * Shakes a transform by drawing a path of random offsets when the tween begins, then walking along
 * it from point to point. Setup stores the settings, Begin reads the origin and fills m_Points,
 * and Apply adds the interpolated offset to that origin. The same settings and seed give the same
 * path.
 */
#include "engine/tween/shake_tween.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

void ShakeTween::Setup(Transform& transform, float duration, Vector3 strength, int vibrato,
                       float randomness, bool fadeOut, std::uint32_t seed) {
    Init(duration, &transform);
    m_Transform = &transform;
    m_Strength = strength;
    m_Vibrato = vibrato > 0 ? vibrato : 1;
    m_Randomness = std::clamp(randomness, 0.0f, 180.0f);
    m_FadeOut = fadeOut;
    // Zero would stay zero through the shifts and xors of NextUnit, so it is replaced.
    m_Seed = seed == 0 ? 1u : seed;
}

// A xorshift step; the low 24 bits fit a float exactly and map to 0 through 1, both included.
float ShakeTween::NextUnit() {
    m_Seed ^= m_Seed << 13;
    m_Seed ^= m_Seed >> 17;
    m_Seed ^= m_Seed << 5;
    return static_cast<float>(m_Seed & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

void ShakeTween::Begin() {
    m_Origin = m_Transform->LocalPosition();
    // Vibrato 10 over 0.5 s gives 5 points: four random ones and a last one at zero. The minimum
    // of 2 leaves room for one of each.
    m_Count =
        std::clamp(static_cast<int>(static_cast<float>(m_Vibrato) * Duration()), 2, kMaxPoints);
    float yaw = NextUnit() * 360.0f;
    float pitch = (NextUnit() * 2.0f - 1.0f) * 90.0f;
    for (int i = 0; i < m_Count - 1; ++i) {
        if (i > 0) {
            yaw += 180.0f + (NextUnit() * 2.0f - 1.0f) * m_Randomness;
            pitch = -pitch + (NextUnit() * 2.0f - 1.0f) * m_Randomness * 0.5f;
            pitch = std::clamp(pitch, -90.0f, 90.0f);
        }
        // With 5 points the fade runs 1, 0.8, 0.6, 0.4.
        const float fade =
            m_FadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(m_Count) : 1.0f;
        const float cp = std::cos(pitch * Mathf::Deg2Rad);
        const Vector3 direction{std::sin(yaw * Mathf::Deg2Rad) * cp,
                                std::sin(pitch * Mathf::Deg2Rad),
                                std::cos(yaw * Mathf::Deg2Rad) * cp};
        m_Points[static_cast<std::size_t>(i)] = Vector3::Scale(direction, m_Strength) * fade;
    }
    m_Points[static_cast<std::size_t>(m_Count - 1)] = Vector3::zero();
}

void ShakeTween::Apply(float eased, float) {
    if (eased >= 1.0f || eased <= 0.0f) {
        m_Transform->LocalPosition(m_Origin);
        return;
    }
    // With 5 points, eased 0.5 gives along 2.5, so the offset is halfway from point 1 to point 2.
    // The first segment starts from zero offset.
    const float along = eased * static_cast<float>(m_Count);
    // Rounding just below 1 could bring along up to m_Count, past the last point.
    const int index = std::min(static_cast<int>(along), m_Count - 1);
    const Vector3 from =
        index == 0 ? Vector3::zero() : m_Points[static_cast<std::size_t>(index - 1)];
    const Vector3 to = m_Points[static_cast<std::size_t>(index)];
    m_Transform->LocalPosition(m_Origin +
                               Vector3::LerpUnclamped(from, to, along - static_cast<float>(index)));
}

void ShakeTween::Recycle() {
    Tween::Recycle();
    m_Transform.Reset();
}

}  // namespace engine

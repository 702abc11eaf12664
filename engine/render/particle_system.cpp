/*
 * Emits particles and moves them through their lifetimes. Play resets the cycle and fires the
 * burst, and Update passes the frame's time to Simulate. That moves and expires old particles
 * before emitting, so a new one first moves in the next step. SizeAt and ColorAt work out the look
 * from age on request.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/time/time.h"

namespace engine {

void ParticleSystem::OnEnable() {
    if (m_PlayOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Play() {
    // Room for a whole cycle is taken once, so that playing never allocates afterwards.
    m_Particles.reserve(static_cast<std::size_t>(m_MaxParticles));
    m_Particles.clear();
    m_Emitting = true;
    m_CycleTime = 0;
    m_RateCarry = 0;
    Emit(m_BurstCount);
}

void ParticleSystem::Stop() { m_Emitting = false; }

void ParticleSystem::Clear() {
    m_Emitting = false;
    m_Particles.clear();
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    // Exponential decay damps equally however the time is split into steps: drag 2 over 0.5
    // seconds leaves exp(-1), about 0.37 of the velocity.
    const float damping = m_Drag > 0 ? std::exp(-m_Drag * seconds) : 1.0f;
    for (Particle& p : m_Particles) {
        p.age += seconds;
        p.velocity = p.velocity * damping + Vector3(0, -m_Gravity * seconds, 0);
        p.position += p.velocity * seconds;
    }
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!m_Emitting) return;
    m_CycleTime += seconds;
    if (m_RateOverTime > 0) {
        // The fraction is carried over: rate 10 with steps of 0.25 gives 2.5, emits 2, then
        // reaches 3.0 and emits 3.
        m_RateCarry += m_RateOverTime * seconds;
        const int count = static_cast<int>(m_RateCarry);
        m_RateCarry -= static_cast<float>(count);
        Emit(count);
    }
    if (m_CycleTime < m_Duration) return;
    if (m_Looping) {
        // Subtracting keeps the overshoot: 0.52 of a 0.5 cycle starts the next at 0.02.
        m_CycleTime -= m_Duration;
        Emit(m_BurstCount);
    } else {
        m_Emitting = false;
    }
}

float ParticleSystem::SizeAt(const Particle& p) const {
    // The lifetime cannot be zero here: its setter holds it at 0.01 or more and Emit scales it by
    // at least 0.75.
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return m_StartSize + (m_EndSize - m_StartSize) * t;
}

Color ParticleSystem::ColorAt(const Particle& p) const {
    return Color::Lerp(m_StartColor, m_EndColor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

void ParticleSystem::Emit(int count) {
    const Transform* transform = GetTransform();
    const Vector3 origin = transform->Position();
    const Quaternion rotation = transform->Rotation();
    const float cone = std::clamp(m_ConeAngle, 0.0f, 180.0f) * 3.14159265f / 180.0f;
    // At the cap the rest of the count is dropped, not postponed.
    for (int i = 0; i < count && static_cast<int>(m_Particles.size()) < m_MaxParticles; ++i) {
        // A direction spread evenly over the cap of the cone around the up axis.
        const float cosTheta = 1.0f - NextUnit() * (1.0f - std::cos(cone));
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = NextUnit() * 2.0f * 3.14159265f;
        const Vector3 local(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
        const float speed = m_StartSpeed * (0.6f + 0.4f * NextUnit());
        Particle p;
        p.position = origin;
        p.velocity = rotation * local * speed;
        p.lifetime = m_StartLifetime * (0.75f + 0.25f * NextUnit());
        m_Particles.push_back(p);
    }
}

// A xorshift generator, whose state must never be zero or it would stay zero. The top 24 bits over
// 2^24 fit a float exactly and stay below 1.
float ParticleSystem::NextUnit() {
    m_Seed ^= m_Seed << 13;
    m_Seed ^= m_Seed >> 17;
    m_Seed ^= m_Seed << 5;
    return static_cast<float>(m_Seed >> 8) / 16777216.0f;
}

}  // namespace engine

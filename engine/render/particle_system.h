#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/primitive_mesh.h"

namespace engine {

// A one-shot (or looping) puff of small primitive meshes: a burst at the start of each cycle
// plus an optional steady rate, each particle flying out from the object at a random
// direction within the upper cone, slowed by drag, pulled down by gravity, shrinking from
// start to end size and fading from start to end colour over its lifetime. Plays when its
// object becomes active (playOnAwake), stops on Stop; scaled game time; its own seeded random
// stream, so effects never shift the game's random draws.
class ParticleSystem final : public Behaviour {
public:
    struct Particle {
        Vector3 position;  // world space
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
    };

    void OnEnable() override;
    void Update() override;

    // Starts a cycle afresh: the particles of an earlier one are dropped.
    void Play();
    // Stops emitting; the particles alive fly out their lifetime.
    void Stop();
    // Stops and removes every particle at once.
    void Clear();
    bool IsPlaying() const { return m_Emitting; }
    // Not emitting and no particle left.
    bool IsStopped() const { return !m_Emitting && m_Particles.empty(); }
    // Advances by seconds of game time (Update does this with the frame's scaled time).
    void Simulate(float seconds);

    const std::vector<Particle>& Particles() const { return m_Particles; }
    float SizeAt(const Particle& particle) const;
    Color ColorAt(const Particle& particle) const;

    float Duration() const { return m_Duration; }
    void Duration(float seconds) { m_Duration = seconds > 0 ? seconds : 0.01f; }
    bool Looping() const { return m_Looping; }
    void Looping(bool looping) { m_Looping = looping; }
    bool PlayOnAwake() const { return m_PlayOnAwake; }
    void PlayOnAwake(bool play) { m_PlayOnAwake = play; }
    int BurstCount() const { return m_BurstCount; }
    void BurstCount(int count) { m_BurstCount = count > 0 ? count : 0; }
    float RateOverTime() const { return m_RateOverTime; }
    void RateOverTime(float rate) { m_RateOverTime = rate > 0 ? rate : 0; }
    float StartLifetime() const { return m_StartLifetime; }
    void StartLifetime(float seconds) { m_StartLifetime = seconds > 0.01f ? seconds : 0.01f; }
    float StartSpeed() const { return m_StartSpeed; }
    void StartSpeed(float speed) { m_StartSpeed = speed; }
    // Half-angle of the cone around the object's up axis the particles leave in (degrees).
    float ConeAngle() const { return m_ConeAngle; }
    void ConeAngle(float degrees) { m_ConeAngle = degrees; }
    float Gravity() const { return m_Gravity; }
    void Gravity(float unitsPerSecond2) { m_Gravity = unitsPerSecond2; }
    float Drag() const { return m_Drag; }
    void Drag(float perSecond) { m_Drag = perSecond > 0 ? perSecond : 0; }
    float StartSize() const { return m_StartSize; }
    void StartSize(float size) { m_StartSize = size; }
    float EndSize() const { return m_EndSize; }
    void EndSize(float size) { m_EndSize = size; }
    Color StartColor() const { return m_StartColor; }
    void StartColor(Color color) { m_StartColor = color; }
    Color EndColor() const { return m_EndColor; }
    void EndColor(Color color) { m_EndColor = color; }
    PrimitiveType Mesh() const { return m_Mesh; }
    void Mesh(PrimitiveType mesh) { m_Mesh = mesh; }
    int MaxParticles() const { return m_MaxParticles; }
    void MaxParticles(int count) { m_MaxParticles = count > 0 ? count : 1; }

private:
    void Emit(int count);
    float NextUnit();

    float m_Duration = 0.5f;
    bool m_Looping = false;
    bool m_PlayOnAwake = true;
    int m_BurstCount = 12;
    float m_RateOverTime = 0;
    float m_StartLifetime = 0.8f;
    float m_StartSpeed = 6;
    float m_ConeAngle = 45;
    float m_Gravity = 0;
    float m_Drag = 0;
    float m_StartSize = 0.6f;
    float m_EndSize = 0;
    Color m_StartColor = Color::white();
    Color m_EndColor{1, 1, 1, 0};
    PrimitiveType m_Mesh = PrimitiveType::Sphere;
    int m_MaxParticles = 64;

    std::vector<Particle> m_Particles;
    bool m_Emitting = false;
    float m_CycleTime = 0;
    float m_RateCarry = 0;
    std::uint32_t m_Seed = 0x9E3779B9u;
};

}  // namespace engine

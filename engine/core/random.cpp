/*
 * Produces all random values from one shared 128-bit state. NextUInt advances it, and the other
 * draws are built on that, so the number and order of calls decide what follows. Saving and
 * restoring the state replays a sequence.
 */
#include "engine/core/random.h"

#include "engine/math/mathf.h"

#include <cmath>

namespace engine {
namespace {

Random::State Seeded(std::uint32_t seed) {
    Random::State s{};
    s.x = seed;
    // The added 1 keeps the state from being all zero, where the generator would return 0 forever:
    // seed 0 gives x = 0 but y = 1.
    s.y = s.x * 1812433253u + 1u;
    s.z = s.y * 1812433253u + 1u;
    s.w = s.z * 1812433253u + 1u;
    return s;
}

Random::State& TheState() {
    static Random::State state = Seeded(1);
    return state;
}

}  // namespace

void Random::InitState(int seed) { TheState() = Seeded(static_cast<std::uint32_t>(seed)); }

Random::State Random::GetState() { return TheState(); }

void Random::SetState(State state) { TheState() = state; }

std::uint32_t Random::NextUInt() {
    State& s = TheState();
    const std::uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

int Random::Range(int min, int max) {
    // Returns without a draw, so the sequence does not advance, and avoids a remainder by zero
    // below.
    if (min == max) return min;
    const std::uint32_t r = NextUInt();
    if (min < max) {
        // Subtracted in 64 bits, since the full int range overflows int. For Range(3, 7) the span
        // is 4, and r = 10 gives 3 + 2 = 5.
        const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(static_cast<std::int64_t>(min) + r % span);
    }
    const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(min) - max);
    return static_cast<int>(static_cast<std::int64_t>(min) - r % span);
}

// Keeps the low 23 bits and divides by their largest value, so both 0 and 1 can occur.
float Random::Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float Random::Range(float min, float max) {
    const float value = min + (max - min) * Value();
    return Mathf::Clamp(value, Mathf::Min(min, max), Mathf::Max(min, max));
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    // The root spreads points evenly by area: a quarter of the draws fall within radius 0.5.
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    const float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

Quaternion Random::RotationUniform() {
    const float u1 = Value(), u2 = Range(0.0f, 2.0f * Mathf::PI),
                u3 = Range(0.0f, 2.0f * Mathf::PI);
    const float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion::Normalize(
        {a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

}  // namespace engine

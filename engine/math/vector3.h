/*
 * Three-component float vector for positions, directions and scales, and the base that the
 * rotation code computes with. Small operations are inline, and both forms of normalizing lead to
 * the static Normalize. It converts implicitly to and from Vector2, so a 3D value can lose its z
 * without a cast. Functions take copies and return new values, apart from the mutating members and
 * the velocity reference of SmoothDamp.
 */
#pragma once

#include "engine/math/vector2.h"

#include <cmath>
#include <string>

namespace engine {

// Left-handed, Y up, Z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // A 2D vector lands on the plane z = 0.
    constexpr Vector3(Vector2 v)
        : x(v.x), y(v.y), z(0.0f) {}                       // NOLINT: implicit like the engine's own
    // Drops z silently, so a round trip through Vector2 does not preserve it.
    constexpr operator Vector2() const { return {x, y}; }  // NOLINT

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    // No range check: any index other than 0 or 1 refers to z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector3 Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping the arguments negates the result. Cross(up, forward) is right,
    // and parallel inputs give zero.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Returns exact zero for lengths up to 1e-5, which lets callers such as
    // Quaternion::LookRotation test for a missing direction with a comparison to 0.
    static Vector3 Normalize(Vector3 v) {
        const float m = v.Magnitude();
        return m > 1e-5f ? Vector3{v.x / m, v.y / m, v.z / m} : zero();
    }
    static float Distance(Vector3 a, Vector3 b) {
        const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    // Enough for ranking distances or comparing with a squared radius, without the root.
    static float SqrDistance(Vector3 a, Vector3 b) {
        const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        return dx * dx + dy * dy + dz * dz;
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return LerpUnclamped(a, b, t);
    }
    // No clamping: between 0 and 10, t = 1.5 gives 15.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    // Removes the part of v along planeNormal, which need not be unit length; a near-zero normal
    // leaves v unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    static Vector3 Reflect(Vector3 direction, Vector3 normal);
    // Angle in degrees, 0..180.
    static float Angle(Vector3 from, Vector3 to);
    // Negative when the turn from one vector to the other runs against axis, judged by the sign of
    // their cross product along it.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    // velocity is read and rewritten on each call, so the caller must keep one variable per
    // followed value and pass it back unchanged. maxSpeed limits the distance considered to
    // maxSpeed * smoothTime.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    std::string ToString() const;

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    // The divisor is not checked; a zero gives infinities or NaN.
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float d) { return *this = *this * d; }
    Vector3& operator/=(float d) { return *this = *this / d; }
    // Equal when closer than 1e-5 (squared distance below 1e-10).
    friend bool operator==(Vector3 a, Vector3 b) { return SqrDistance(a, b) < 1e-10f; }
    // Exact negation of the tolerant ==, so tiny differences do not count as a change.
    friend bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }
};

}  // namespace engine

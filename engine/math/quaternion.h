/*
 * Rotation value type whose short operations are inline. Products compose from right to left, and
 * a product with a Vector3 rotates that vector. Inverse, Dot as an angle measure and vector
 * rotation all presume unit length, which the constructors do not enforce, so raw components
 * should pass through Normalize first.
 */
#pragma once

#include "engine/math/vector3.h"

#include <string>

namespace engine {

// Unit rotation. Euler angles are degrees applied Z first, then X, then Y.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // With w at 1 a default-constructed value is the identity, not an all-zero quaternion.
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    void EulerAngles(Vector3 euler) { *this = Euler(euler); }

    static Quaternion AngleAxis(float angle, Vector3 axis);
    void ToAngleAxis(float& angle, Vector3& axis) const;
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // The conjugate equals the inverse only at unit length.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    static Quaternion Normalize(Quaternion q);
    // For unit inputs this is the cosine of half the angle between them, and its sign flips when
    // either is negated.
    static float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);

    Quaternion Normalized() const { return Normalize(*this); }
    std::string ToString() const;

    // Not commutative: a * b applies b first, then a.
    friend Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    // Needs a unit q. A quarter turn about Y on (0, 0, 1) gives t of about (1.414, 0, 0) and ends
    // at (1, 0, 0).
    friend Vector3 operator*(Quaternion q, Vector3 v) {
        // v + 2w(u x v) + 2u x (u x v)
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
    // Same rotation (q and -q included) within float precision.
    friend bool operator==(Quaternion a, Quaternion b) { return std::fabs(Dot(a, b)) > 0.999999f; }
    friend bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }
};

}  // namespace engine

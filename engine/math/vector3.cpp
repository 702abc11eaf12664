/*
 * Geometric and motion helpers for Vector3: projection, reflection, angles, spherical blending and
 * damped following. They are pure functions except SmoothDamp, which carries its state in the
 * caller's velocity. Degenerate inputs are mostly caught by small length thresholds before a
 * division.
 */
#include "engine/math/vector3.h"

#include "engine/math/mathf.h"

#include <cstdio>

namespace engine {

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 delta = target - current;
    const float sqr = delta.SqrMagnitude();
    // Arriving returns the target exactly, so repeated steps end there. A negative distance skips
    // this test and moves away.
    if (sqr == 0.0f || (maxDistance >= 0.0f && sqr <= maxDistance * maxDistance)) return target;
    return current + delta / std::sqrt(sqr) * maxDistance;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
    return v;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqr = Dot(onNormal, onNormal);
    if (sqr < Mathf::Epsilon) return zero();
    // Dividing by the squared length lets onNormal have any length.
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    // Expects a unit normal: (1, -1, 0) against (0, 1, 0) has dot -1 and gives (1, 1, 0).
    return -2.0f * Dot(normal, direction) * normal + direction;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float angle = Angle(from, to);
    // The axis only decides the sign; the size of the angle is unaffected by it.
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    const float lengthA = a.Magnitude(), lengthB = b.Magnitude();
    // A vector this short has no reliable direction, so blend linearly.
    if (lengthA < 1e-6f || lengthB < 1e-6f) return LerpUnclamped(a, b, t);
    const Vector3 na = a / lengthA, nb = b / lengthB;
    const float dot = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
    const float theta = std::acos(dot) * t;
    // The part of nb perpendicular to na; together they span the plane of the turn. Length is
    // blended separately below.
    Vector3 relative = nb - na * dot;
    relative.Normalize();
    const Vector3 direction = na * std::cos(theta) + relative * std::sin(theta);
    return direction * Mathf::LerpUnclamped(lengthA, lengthB, t);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The floor keeps omega finite.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x cheaply: with smoothTime 0.5 and deltaTime 0.1, x is 0.4 and the result
    // about 0.670.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 originalTo = target;
    // Moves the working target to match the clamped distance; originalTo keeps the real one for
    // the overshoot test.
    target = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    Vector3 output = target + (change + temp) * exp;
    // A positive dot means output has passed the real target, so snap to it and let the velocity
    // drop to zero.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

std::string Vector3::ToString() const {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", x, y, z);
    return text;
}

}  // namespace engine

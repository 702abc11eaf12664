/*
 * Converts rotations between quaternions, Euler angles, axis-angle pairs and direction vectors,
 * and blends between them. Angles cross the interface in degrees and become half-angle radians
 * inside. Most paths meet in Normalize, which absorbs rounding drift and turns a near-zero
 * quaternion into the identity. RotateTowards builds on Angle and SlerpUnclamped, so the cut-offs
 * in those two decide when it arrives.
 */
#include "engine/math/quaternion.h"

#include "engine/math/mathf.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// Wraps into [0, 360): fmod keeps the sign, so -30 stays -30 and then becomes 330.
float PositiveDegrees(float radians) {
    float degrees = radians * Mathf::Rad2Deg;
    degrees = std::fmod(degrees, 360.0f);
    if (degrees < 0.0f) degrees += 360.0f;
    // A tiny negative such as -0.000001 plus 360 rounds to exactly 360 in float, which must come
    // back as 0.
    if (degrees >= 360.0f) degrees -= 360.0f;
    return degrees;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f, hy = y * Mathf::Deg2Rad * 0.5f,
                hz = z * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    // The rightmost factor turns a vector first, so this order is what EulerAngles has to undo.
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalize(*this);
    // Rotation matrix entries of q = Ry * Rx * Rz.
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    // Equals sin(ex); the clamp keeps rounding from pushing asin out of its domain.
    const float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    // Beyond this limit, about 0.26 degrees from a pitch of 90 or -90, cos(ex) is so small that
    // the atan2 arguments below lose their meaning.
    if (std::fabs(sx) < 0.99999f) {
        const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
        const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
        const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        ex = std::asin(sx);
        // Both arguments carry the same positive factor cos(ex), which cancels in atan2; the same
        // holds for ez.
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis, put it all in Y.
        const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        ex = sx > 0.0f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
        // At a pitch of 90 this yields Y minus Z, at -90 Y plus Z: Euler(90, 30, 10) reads back as
        // about (90, 20, 0).
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    return {PositiveDegrees(ex), PositiveDegrees(ey), PositiveDegrees(ez)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    // An axis too short to normalize comes back as exact zero, and the result is no rotation.
    if (n.SqrMagnitude() == 0.0f) return identity();
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    const float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    // Ranges from 0 to 360, since acos covers half the angle.
    angle = 2.0f * std::acos(w) * Mathf::Rad2Deg;
    const float s = std::sqrt(1.0f - w * w);
    // s is the sine of the half angle; near zero the axis is undefined, so an arbitrary unit axis
    // avoids the division.
    axis = s < 1e-6f ? Vector3::right() : Vector3{q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r.SqrMagnitude() == 0.0f) {
        // Forward parallel to up: any right-hand axis perpendicular to forward will do.
        r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3::up() : Vector3::right(), f)
                .Normalized();
    }
    // Recomputed from f and r, so the given up vector need not be perpendicular to forward.
    const Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch solves first for a component that is safely away from zero, with s being four
    // times it, then divides by s. Facing (0, 0, -1) with up (0, 1, 0) gives trace -1 and m11
    // largest, so s = 4 and the result is (0, 1, 0, 0), a half turn about Y.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Normalize(q);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized(), b = to.Normalized();
    const float dot = Vector3::Dot(a, b);
    if (dot > 0.999999f) return identity();
    // Opposite vectors have no usable cross product, so any perpendicular axis serves; the second
    // try covers a lying along X.
    if (dot < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // Cross product and 1 + cos are both scaled by twice the cosine of the half angle, which
    // Normalize removes. Right to up gives (0, 0, 1, 1), a quarter turn about Z.
    return Normalize({c.x, c.y, c.z, 1.0f + dot});
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float m = std::sqrt(Dot(q, q));
    if (m < Mathf::Epsilon) return identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = Dot(a, b);
    // q and -q are the same rotation; flipping b takes the shorter arc.
    if (dot < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Nearly equal rotations make sin(theta) vanish, so a normalized linear blend replaces the
    // division by it.
    if (dot > 0.9995f) {
        return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t});
    }
    const float theta = std::acos(dot);
    const float s = std::sin(theta);
    // For theta of 45 degrees and t = 0.5 both weights are about 0.541. The result has unit length
    // only if a and b do.
    const float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    // Differences below roughly 0.16 degrees are reported as exactly 0, which RotateTowards relies
    // on to finish and to avoid dividing by zero.
    return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a step of 30, t is 1/3. The cap at 1 prevents overshoot, while a
    // negative step turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

std::string Quaternion::ToString() const {
    char text[112];
    std::snprintf(text, sizeof text, "(%.5f, %.5f, %.5f, %.5f)", x, y, z, w);
    return text;
}

}  // namespace engine

/*
 * Tests two measured shapes for overlap and supplies the distance helpers behind the test.
 * Overlaps rejects by bounds first, then picks a test by type: separating axes for two boxes, and
 * a segment distance compared with the radius for the rest. Spheres and capsules share one path,
 * so their segment ends must be set. Touching counts as overlap throughout.
 */
#include "engine/physics/shape_overlap.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using Type = ColliderShape::Type;

// Two convex boxes are apart exactly when some axis separates their projections. It is enough to
// try the 3 face axes of each box and the 9 cross products of their edges.
bool BoxBox(const ColliderShape& a, const ColliderShape& b) {
    const Vector3 axesA[3] = {a.rotation * Vector3::right(), a.rotation * Vector3::up(),
                              a.rotation * Vector3::forward()};
    const Vector3 axesB[3] = {b.rotation * Vector3::right(), b.rotation * Vector3::up(),
                              b.rotation * Vector3::forward()};
    const float ea[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    const float eb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
    const Vector3 d = b.center - a.center;
    auto separated = [&](Vector3 axis) {
        // Parallel edges give a cross product near zero, which says nothing; the face axes cover
        // that case. Other axes need no normalising, as both sides of the comparison grow with
        // their length.
        if (axis.SqrMagnitude() < 1e-10f) return false;
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += ea[i] * std::abs(Vector3::Dot(axesA[i], axis));
            rb += eb[i] * std::abs(Vector3::Dot(axesB[i], axis));
        }
        return std::abs(Vector3::Dot(d, axis)) > ra + rb;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(axesA[i]) || separated(axesB[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(Vector3::Cross(axesA[i], axesB[j]))) return false;
    return true;
}

}  // namespace

// A point inside the box comes back as itself. Half extents must not be negative, or the clamp
// range is invalid.
Vector3 ShapeOverlap::ClosestOnBox(const ColliderShape& box, Vector3 p) {
    const Quaternion inverse = Quaternion::Inverse(box.rotation);
    Vector3 local = inverse * (p - box.center);
    local.x = std::clamp(local.x, -box.halfExtents.x, box.halfExtents.x);
    local.y = std::clamp(local.y, -box.halfExtents.y, box.halfExtents.y);
    local.z = std::clamp(local.z, -box.halfExtents.z, box.halfExtents.z);
    return box.center + box.rotation * local;
}

float ShapeOverlap::PointToSegmentDistance(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float len = ab.SqrMagnitude();
    // A segment of no length would divide by zero, so its start is used.
    const float t = len > 1e-12f ? std::clamp(Vector3::Dot(p - a, ab) / len, 0.0f, 1.0f) : 0.0f;
    return Vector3::Distance(p, a + ab * t);
}

float ShapeOverlap::SegmentToSegmentDistance(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = d1.SqrMagnitude(), e = d2.SqrMagnitude(), f = Vector3::Dot(d2, r);
    float s = 0, t = 0;
    if (a <= 1e-12f && e <= 1e-12f) return Vector3::Distance(p1, p2);
    if (a <= 1e-12f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= 1e-12f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            // Parallel segments have no single closest pair, so s starts at 0 and the clamping of
            // t below corrects it. For x 0 to 2 against x 3 to 5, one unit apart in y, t goes from
            // -1.5 to 0 and s becomes 1, a distance of about 1.41.
            s = denom > 1e-12f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When t leaves the segment it is fixed at that end, and s must be found again for the
            // end point.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return Vector3::Distance(p1 + d1 * s, p2 + d2 * t);
}

// The distance from a point moving along the segment to a convex box is convex in the
// segment parameter, so a ternary search finds its minimum (in the box's own frame).
float ShapeOverlap::SegmentToBoxDistance(const ColliderShape& box, Vector3 a, Vector3 b) {
    const Quaternion inverse = Quaternion::Inverse(box.rotation);
    const Vector3 la = inverse * (a - box.center);
    const Vector3 lb = inverse * (b - box.center);
    const Vector3 e = box.halfExtents;
    auto at = [&](float t) {
        const Vector3 p = Vector3::LerpUnclamped(la, lb, t);
        // Zero on an axis where the point lies within the box, so a point inside has distance 0.
        const float dx = std::max(std::abs(p.x) - e.x, 0.0f);
        const float dy = std::max(std::abs(p.y) - e.y, 0.0f);
        const float dz = std::max(std::abs(p.z) - e.z, 0.0f);
        return dx * dx + dy * dy + dz * dz;
    };
    float lo = 0.0f, hi = 1.0f;
    // Each pass keeps two thirds of the range, so the width limit is met after about 29 passes.
    for (int i = 0; i < 40 && hi - lo > 1e-5f; ++i) {
        const float m1 = lo + (hi - lo) / 3.0f, m2 = hi - (hi - lo) / 3.0f;
        if (at(m1) <= at(m2))
            hi = m2;
        else
            lo = m1;
        if (at(lo) == 0.0f) return 0.0f;
    }
    // The search closes in on an end without landing on it, so both ends are measured too.
    return std::sqrt(std::min({at(lo), at(0.0f), at(1.0f)}));
}

bool ShapeOverlap::BoundsOverlap(const ColliderShape& a, const ColliderShape& b) {
    return a.boundsMin.x <= b.boundsMax.x && b.boundsMin.x <= a.boundsMax.x &&
           a.boundsMin.y <= b.boundsMax.y && b.boundsMin.y <= a.boundsMax.y &&
           a.boundsMin.z <= b.boundsMax.z && b.boundsMin.z <= a.boundsMax.z;
}

bool ShapeOverlap::Overlaps(const ColliderShape& a, const ColliderShape& b) {
    if (!BoundsOverlap(a, b)) return false;
    if (a.type == Type::Box && b.type == Type::Box) return BoxBox(a, b);
    // Puts the box first; the swapped call cannot swap again.
    if (a.type != Type::Box && b.type == Type::Box) return Overlaps(b, a);
    // A sphere is a capsule whose ends meet.
    if (a.type == Type::Box) return SegmentToBoxDistance(a, b.segmentA, b.segmentB) <= b.radius;
    return SegmentToSegmentDistance(a.segmentA, a.segmentB, b.segmentA, b.segmentB) <=
           a.radius + b.radius;
}

}  // namespace engine

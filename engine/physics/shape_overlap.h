#pragma once

#include "engine/physics/collider_shape.h"

namespace engine {

// Exact overlap tests between world-space collider volumes (touching counts as overlapping).
class ShapeOverlap {
public:
    static bool Overlaps(const ColliderShape& a, const ColliderShape& b);
    static bool BoundsOverlap(const ColliderShape& a, const ColliderShape& b);
    // Nearest point of the box to p.
    static Vector3 ClosestOnBox(const ColliderShape& box, Vector3 p);
    static float SegmentToBoxDistance(const ColliderShape& box, Vector3 a, Vector3 b);
    static float SegmentToSegmentDistance(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2);
    static float PointToSegmentDistance(Vector3 p, Vector3 a, Vector3 b);
};

}  // namespace engine

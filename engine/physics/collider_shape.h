#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

// A collider's volume in world space, refreshed each fixed step.
struct ColliderShape {
    enum class Type { Box, Sphere, Capsule };
    Type type = Type::Box;
    Vector3 center;
    Quaternion rotation;
    Vector3 halfExtents;  // box
    float radius = 0.0f;  // sphere, capsule
    Vector3 segmentA;     // capsule axis ends (sphere centres)
    Vector3 segmentB;
    Vector3 boundsMin;
    Vector3 boundsMax;
};

}  // namespace engine

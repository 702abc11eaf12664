#pragma once

#include "engine/math/vector3.h"

namespace engine {

// A box standing on the floor, turned about the vertical axis by yawDegrees.
struct NavBox {
    Vector3 center;
    Vector3 size;
    float yawDegrees = 0.0f;
};

}  // namespace engine

#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

#include <cstdint>

namespace engine {

// The one engine-wide generator (xorshift128), seeded with InitState. The same seed gives the
// same sequence on every machine.
class Random {
public:
    struct State {
        std::uint32_t x, y, z, w;
    };

    static void InitState(int seed);
    static State GetState();
    static void SetState(State state);

    // min <= result < max; min when both are equal; with max < min, max < result <= min.
    static int Range(int min, int max);
    // min <= result <= max.
    static float Range(float min, float max);
    // 0 <= result <= 1.
    static float Value();
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    static Quaternion RotationUniform();

    static std::uint32_t NextUInt();
};

}  // namespace engine

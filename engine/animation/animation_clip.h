#pragma once

#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class Transform;

// Key-framed local position, rotation and scale of nodes below the animated object, plus named
// events at clip times. Keys are interpolated linearly (rotations spherically).
class AnimationClip {
public:
    enum class Property { LocalPosition, LocalRotation, LocalScale };
    struct Key {
        float time;
        Vector3 value;        // position or scale
        Quaternion rotation;  // rotation keys
    };
    struct Curve {
        std::string path;  // slash path from the animated object, "" for itself
        Property property;
        std::vector<Key> keys;  // sorted by time
    };
    struct Event {
        float time;
        std::string name;
    };

    std::string name;
    float length = 1.0f;
    bool loop = true;
    std::vector<Curve> curves;
    std::vector<Event> events;  // sorted by time

    // Applies curve to the transform at clip time, blended by weight over its present value.
    static void Apply(const Curve& curve, float time, Transform& transform, float weight);
};

}  // namespace engine

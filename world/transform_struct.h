#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

// A placement snapshot of a spawn point, stand, queue place or destination.
struct TransformStruct {
    engine::Vector3 Position;
    // World Euler angles in degrees.
    engine::Vector3 EulerAngles;
    engine::Vector3 LocalScale{1.f, 1.f, 1.f};

    TransformStruct() = default;
    explicit TransformStruct(const engine::Transform& transform);
    explicit TransformStruct(engine::Vector3 position, engine::Vector3 eulerAngles = {})
        : Position(position), EulerAngles(eulerAngles) {}

    static TransformStruct Zero() { return TransformStruct(); }

    engine::Quaternion Rotation() const { return engine::Quaternion::Euler(EulerAngles); }
    // Stores the equivalent positive Euler angles.
    void Rotation(const engine::Quaternion& rotation);

    bool operator==(const TransformStruct& other) const;
};

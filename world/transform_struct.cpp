/*
 * Copies a transform's placement into plain values and compares such copies with a small
 * tolerance.
 */
#include "world/transform_struct.h"

#include "engine/core/transform.h"

namespace {

bool Near(const engine::Vector3& a, const engine::Vector3& b) {
    // Compares squared length, avoiding a root: 1e-10 means a distance below 0.00001, applied
    // separately to position, angles and scale.
    return (a - b).SqrMagnitude() < 1e-10f;
}

}  // namespace

TransformStruct::TransformStruct(const engine::Transform& transform)
    : Position(transform.Position()),
      EulerAngles(transform.EulerAngles()),
      LocalScale(transform.LocalScale()) {}

void TransformStruct::Rotation(const engine::Quaternion& rotation) {
    EulerAngles = rotation.EulerAngles();
}

bool TransformStruct::operator==(const TransformStruct& other) const {
    return Near(Position, other.Position) && Near(EulerAngles, other.EulerAngles) &&
           Near(LocalScale, other.LocalScale);
}

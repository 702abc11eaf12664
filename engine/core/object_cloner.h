#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class GameObject;
class Transform;

// Deep copy of a game object tree: objects, transforms and components (through the copy
// each component type was added with). References the copied components hold to objects
// inside the tree are pointed at their copies; references outside stay as they are.
// The copy wakes up (Awake, OnEnable) only once it is complete.
class ObjectCloner {
public:
    enum class Placement { KeepWorld, KeepLocal, Given };
    // With Placement::Given the clone is put at the world position and rotation given.
    static GameObject* Clone(const GameObject& original, Transform* parent, Placement placement,
                             const Vector3& position = {}, const Quaternion& rotation = {});
};

}  // namespace engine

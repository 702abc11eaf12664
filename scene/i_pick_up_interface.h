#pragma once

#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

// Something money flies to: its pick-up point and its transform.
class IPickUpInterface {
public:
    enum class Space { World = 0, Self = 1 };

    virtual ~IPickUpInterface() = default;
    virtual engine::Vector3 GetPickToPos(Space space) const = 0;
    virtual engine::Transform* GetPickTransform() const = 0;
};

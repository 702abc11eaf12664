#pragma once

#include <functional>

#include "engine/math/vector3.h"

namespace PathMove {

// What a walking character state sees of its mover. SetDestination is called once a frame with
// the same destination until arriveAction runs; distance > 0 reports arrival within it.
class IPathMoveInterface {
public:
    virtual ~IPathMoveInterface() = default;
    virtual float Speed() const = 0;
    virtual void Teleport(engine::Vector3 endPos) = 0;
    virtual void SetDestination(engine::Vector3 endPos, float speed,
                                const std::function<void()>& arriveAction, float distance) = 0;
    virtual void StopWalk() = 0;
};

}  // namespace PathMove

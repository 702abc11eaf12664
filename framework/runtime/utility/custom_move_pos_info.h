#pragma once

#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace LoomkitRuntime {

// A node moved (or scaled) by a form's Position (CustomScale) animation, with its offset.
struct CustomMovePosInfo {
    engine::Transform* MoveNode = nullptr;
    engine::Vector3 OfficePos;
};

}  // namespace LoomkitRuntime

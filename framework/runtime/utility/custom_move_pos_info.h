#pragma once

#include "engine/core/object_ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

namespace LoomkitRuntime {

// A node moved (or scaled) by a form's Position (CustomScale) animation, with its offset. The
// node may be destroyed while the form is open; it then reads as null.
struct CustomMovePosInfo {
    engine::ObjectRef<engine::Transform> MoveNode;
    engine::Vector3 OfficePos;
};

}  // namespace LoomkitRuntime

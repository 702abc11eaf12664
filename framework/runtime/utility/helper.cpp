/*
 * Names and parents a node, setting its scale last so that the reparenting cannot alter it.
 */
#include "framework/runtime/utility/helper.h"

#include "engine/core/transform.h"

namespace LoomkitRuntime {

void Helper::Adopt(engine::Transform* child, engine::Transform* parent, const std::string& name) {
    child->GetGameObject()->Name(name);
    child->SetParent(parent, false);
    child->LocalScale(engine::Vector3::one());
}

}  // namespace LoomkitRuntime

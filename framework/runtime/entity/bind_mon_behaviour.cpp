/*
 * Turns a child path into that child's object, passing a failed lookup on as null instead of
 * dereferencing it.
 */
#include "framework/runtime/entity/bind_mon_behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace LoomkitRuntime {

engine::GameObject* BindMonBehaviour::Node(engine::Transform& root, const char* path) {
    engine::Transform* found = root.Find(path);
    return found != nullptr ? found->GetGameObject() : nullptr;
}

}  // namespace LoomkitRuntime

#pragma once

#include "framework/runtime/entity/auto_bind_behaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace LoomkitRuntime {

// A holder that may fill its fields by looking its children up by path.
class BindMonBehaviour : public AutoBindBehaviour {
public:
    virtual void GetBindInfoByPath() {}

protected:
    BindMonBehaviour() = default;
    // The object at the slash path below root; nullptr when there is none.
    static engine::GameObject* Node(engine::Transform& root, const char* path);
    BindMonBehaviour(const BindMonBehaviour& other) = default;
};

}  // namespace LoomkitRuntime

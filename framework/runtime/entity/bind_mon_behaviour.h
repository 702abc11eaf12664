#pragma once

#include "framework/runtime/entity/auto_bind_behaviour.h"

namespace LoomkitRuntime {

// A holder that may fill its fields by looking its children up by path.
class BindMonBehaviour : public AutoBindBehaviour {
public:
    virtual void GetBindInfoByPath() {}

protected:
    BindMonBehaviour() = default;
    BindMonBehaviour(const BindMonBehaviour& other) = default;
};

}  // namespace LoomkitRuntime

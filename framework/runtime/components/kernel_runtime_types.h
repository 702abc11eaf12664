#pragma once

namespace LoomkitRuntime {

// Makes the base, reference pool, event, state machine and procedure components creatable
// by class name (scene templates name them). Safe to call more than once.
class KernelRuntimeTypes {
public:
    static void Register();
};

}  // namespace LoomkitRuntime

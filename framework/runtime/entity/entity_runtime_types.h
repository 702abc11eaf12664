#pragma once

namespace LoomkitRuntime {

// Registers the entity and object pool components, the entity marker and the default
// entity helper with the type registry (and their template fields).
class EntityRuntimeTypes {
public:
    static void Register();
};

}  // namespace LoomkitRuntime
